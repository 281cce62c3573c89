#pragma once

#include "engine/core/screen.hpp"
#include "engine/core/signal.hpp"

namespace Engine {

/// A service through which the game asks whoever owns the `Screen` to turn it.
struct ScreenTurner {
    /// The screen's width and height should change places.
    Signal<> turnRequested;

    void TurnTo(Orientation orientation, const Screen& screen) const {
        if (screen.CurrentOrientation() != orientation) turnRequested.Emit();
    }
};

}  // namespace Engine
