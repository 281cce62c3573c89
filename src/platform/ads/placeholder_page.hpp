#pragma once

#include "engine/core/signal.hpp"
#include "engine/ui/widget.hpp"
#include "platform/prelude.hpp"

namespace Platform {

/// A full-screen placeholder ad. It pauses the game, counts down, and then offers a button that closes it. A rewarded
/// one can also be left before that.
class PlaceholderPage : public Component {
public:
    static PlaceholderPage& Open(bool isRewarded);

    /// Whether it had run its course. The game is running again by then.
    Signal<bool> closed;

    void OnFrame() override;

private:
    void Build(Widget& page, bool isRewarded);
    void ShowCountdown();
    void Close();

    float seconds_ = 0;
    float secondsLeft_ = 0;
    Ref<Widget> running_;   ///< What is shown during the countdown.
    Ref<Widget> finished_;  ///< What takes its place.
    Ref<Picture> adCountdownFill_;
    Ref<Label> adCountdownText_;
};

}  // namespace Platform
