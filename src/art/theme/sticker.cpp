/*
 * Turns each shape into inked, shaded paint on one canvas. A shape is first placed by the current
 * tilt, then a part gets its outlines and shading, while patches, marks and gloss skip the
 * outlines. Shade expects a shape that is already placed; placing it twice would tilt it twice.
 */
#include "art/theme/sticker.hpp"

#include <algorithm>

namespace Art {
namespace {

constexpr float kInnerLine = 1.9f;
constexpr float kOuterLine = 4.0f;
constexpr float kOuterDrop = 2.6f;

}  // namespace

Sticker::Sticker(int pixels) : painter_(Vec2(kGrid), static_cast<float>(pixels) / kGrid) {}

void Sticker::Part(const Shape& shape, Tone tone) {
    const Shape placed = Placed(shape).Sampled(2 * kOuterLine);
    const Shape outline = placed.Grown(kOuterLine);
    // The heavy line goes behind everything painted so far, so a later part never covers an
    // earlier one with it. The lowered copy makes it 4 + 2.6 = 6.6 thick underneath.
    painter_.FillBehind(outline | outline.Moved({0, kOuterDrop}), Palette::Ink());
    painter_.Fill(placed.Grown(kInnerLine), Palette::Ink());
    Shade(placed, tone);
}

void Sticker::Patch(const Shape& shape, Tone tone) { Shade(Placed(shape).Sampled(kOuterLine), tone); }

void Sticker::Mark(const Shape& shape, Color color) { painter_.Fill(Placed(shape), color); }

void Sticker::Ink(const Shape& shape) { Mark(shape, Palette::Ink()); }

void Sticker::Gloss(const Shape& shape, float strength) {
    painter_.FillInside(Placed(shape), Color{1, 1, 1, strength});
}

void Sticker::Tilt(float angle, float scale) {
    tilt_ = angle;
    scale_ = scale;
}

Shape Sticker::Placed(const Shape& shape) const {
    const Vec2 middle(kGrid / 2);
    return tilt_ == 0 && scale_ == 1 ? shape : shape.Turned(tilt_, middle).Scaled(scale_, middle);
}

void Sticker::Shade(const Shape& placed, Tone tone) {
    const Shades& shades = Palette::Of(tone);
    const Vec2 size = placed.Max() - placed.Min();
    // The lip is 9% of the shorter side within limits: a side of 30 gives 2.7, while one of 10 is
    // raised to 1.4.
    const float lip = std::clamp(std::min(size.x, size.y) * 0.09f, 1.4f, 4.0f);
    const Brush body = Brush::Vertical(placed.Min().y, shades.light, placed.Min().y + size.y * 0.7f, shades.base);
    // A point is on the lip when the point below it is outside the shape, and on the lit rim when the one above is.
    const auto leaves = [&](Vec2 point) { return std::clamp(placed.DistanceTo(point) * 1.4f + 0.5f, 0.0f, 1.0f); };
    // The brush refers to locals of this function, so it must not be kept after the call. The lip
    // is blended last and wins where it meets the lit rim.
    painter_.Fill(
        placed, Brush([&](Vec2 point) {
            const Color lit = Lerp(body.At(point), Color{1, 1, 1, 1}, 0.45f * leaves(point - Vec2(0.2f, 0.5f) * lip));
            return Lerp(lit, shades.dark, leaves(point + Vec2(0.3f, 1) * lip));
        }));
}

}  // namespace Art
