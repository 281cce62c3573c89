#pragma once

#include "engine/core/math.hpp"

namespace Engine {

/// The nine landmarks of a rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

/// The landmark as shares of the width and height, from the bottom left.
inline Vec2 SharesOf(Anchor anchor) { return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.0f; }

/// The rectangle that a widget's anchors refer to.
enum class Frame {
    Parent,
    Column,    ///< The screen's full height and at most three quarters of that in width, centred.
    SafeArea,  ///< The column less notches, system bars and the room kept for the banner.
    Screen,    ///< Every pixel, however wide the window.
};

enum class Flow { Row, Column, Grid };

/// How a widget lines up its children.
struct Arrangement {
    Flow flow = Flow::Column;
    Vec2 spacing{0};
    Vec4 padding{0};                ///< Left, bottom, right, top.
    Anchor align = Anchor::Centre;  ///< Where the children go when there is room to spare.
    int columns = 1;                ///< Of a grid, whose cells are as large as its largest child.
    bool reversed = false;          ///< The last child comes first, which is at the left or the top.

    bool operator==(const Arrangement&) const = default;
};

}  // namespace Engine
