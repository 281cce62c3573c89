#pragma once

#include "art/paint/painter.hpp"
#include "art/theme/palette.hpp"

namespace Art {

/// Draws in the style that all icons share: plump glossy parts, a thin ink line between them and a heavy one round
/// the whole. Parts are laid back to front on a grid of 100 by 100; keep them between 6 and 94 across and between
/// 6 and 91 down, which leaves room for the outline.
class Sticker {
public:
    static constexpr float kGrid = 100;

    /// The finished picture is `pixels` square.
    explicit Sticker(int pixels);

    /// A solid piece with its outline, shading and shine.
    void Part(const Shape& shape, Tone tone);
    /// A shaded area of the piece beneath, with no line round it.
    void Patch(const Shape& shape, Tone tone);
    /// A flat detail.
    void Mark(const Shape& shape, Color color);
    /// A detail in the outline's ink.
    void Ink(const Shape& shape);
    /// A translucent white reflection on what is already drawn.
    void Gloss(const Shape& shape, float strength = 0.65f);

    /// Turns and scales everything drawn from now on about the middle of the grid.
    void Tilt(float angle, float scale = 1);

    Image ToImage() const { return painter_.ToImage(); }

private:
    Shape Placed(const Shape& shape) const;
    void Shade(const Shape& placed, Tone tone);

    Painter painter_;
    float tilt_ = 0;
    float scale_ = 1;
};

}  // namespace Art
