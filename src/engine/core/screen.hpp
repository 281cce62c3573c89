#pragma once

#include "engine/core/math.hpp"

namespace Engine {

enum class Orientation { Portrait, Landscape };

/// The surface that the game is drawn on, in pixels from its bottom left. A service, kept true by the platform.
struct Screen {
    int width = 540;
    int height = 960;
    /// Dots per inch; 0 when unknown.
    float dpi = 0;
    /// What notches and system bars take from the left, bottom, right and top.
    Vec4 unsafeMargins{0};
    /// The frames a second that the game asks for.
    int targetFrameRate = 60;

    Vec2 Size() const { return Vec2(width, height); }
    Rect SafeArea() const {
        return Rect::FromCorners({unsafeMargins.x, unsafeMargins.y}, Size() - Vec2(unsafeMargins.z, unsafeMargins.w));
    }
    Orientation CurrentOrientation() const { return width > height ? Orientation::Landscape : Orientation::Portrait; }
};

}  // namespace Engine
