#pragma once

#include <string>

#include "engine/core/signal.hpp"
#include "game/prelude.hpp"

namespace Game {

/// For trying a meta-game out without an ad provider: a video is over, and has rewarded, as soon as it is asked for.
class DummyRewardedVideoService {
public:
    /// With the placement.
    Signal<const std::string&> Suggested, Started, Opened, Clicked, Rewarded, Closed, ShowFailed;
    Signal<bool> ShowingChanged, AvailabilityChanged;

    bool IsAvailable() const { return available_; }
    bool IsShowing() const { return showing_; }
    const std::string& CurrentPlacement() const { return currentPlacement_; }

    void SetAvailable(bool available) {
        if (available != available_) AvailabilityChanged.Emit(available_ = available);
    }
    void Suggest(const std::string& placement) const { Suggested.Emit(placement); }
    void Show(const std::string& placement) {
        if (!available_) return ShowFailed.Emit(placement);
        currentPlacement_ = placement;
        ShowingChanged.Emit(showing_ = true);
        for (const auto* event : {&Started, &Opened, &Rewarded, &Closed}) event->Emit(placement);
        ShowingChanged.Emit(showing_ = false);
    }

private:
    std::string currentPlacement_;
    bool available_ = true;
    bool showing_ = false;
};

}  // namespace Game
