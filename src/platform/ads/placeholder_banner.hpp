#pragma once

#include "engine/ui/widget.hpp"
#include "platform/prelude.hpp"

namespace Platform {

/// A slim strip across the screen where a banner ad would be. While it is shown at the bottom, the game's controls
/// keep clear of it.
class PlaceholderBanner : public Component {
public:
    /// Shown at the bottom, and kept across scenes.
    static PlaceholderBanner& Create();

    void SetAtTop(bool atTop);

    /// In canvas units, with y measured down from the top of the screen.
    Rect AreaFromTop() const;

    void OnEnable() override { SetAtTop(atTop_); }
    void OnDisable() override;

private:
    Ref<Widget> adBanner_;
    bool atTop_ = false;
};

}  // namespace Platform
