/*
 * Maps each `Decor` to an artwork: a size, slicing borders where it has them, and a function that
 * paints it later. Plain white shapes and the many-coloured pieces are filled through a `Painter`,
 * while soft effects compute an opacity for each pixel in `WhiteHaze`. In the painted pieces later
 * fills cover earlier ones, so they run from the outline inwards.
 */
#include <algorithm>
#include <cmath>

#include "art/theme/pictures.hpp"

namespace Art {
namespace {

/// The whole picture as a box, less a pixel for antialiasing.
Shape Whole(const Painter& painter, float cornerRadius) {
    return Shape::Box({1, 1}, painter.Size() - 1.0f, cornerRadius);
}

Artwork WhiteShape(Vec2 size, Vec4 border, Shape shape, float blur = 0) {
    return PaintedArtwork(size, border,
                          [shape = std::move(shape), blur](Painter& painter) { painter.Fill(shape, kWhite, blur); });
}

/// White whose opacity is a function of the position, which runs from -1 to 1 each way.
Artwork WhiteHaze(Vec2 size, float (*opacity)(Vec2)) {
    // `opacity` is a plain function pointer, so a lambda passed here can't capture. Its result is
    // clamped, which lets the functions below add up to more than 1.
    return {size, [=] {
                return Image::Generate(static_cast<int>(size.x), static_cast<int>(size.y), [=](Vec2 uv) {
                    return Color{1, 1, 1, std::clamp(opacity(uv * 2.0f - 1.0f), 0.0f, 1.0f)};
                });
            }};
}

// 1 in the middle, 0.5 halfway and 0 from distance 1, so the corners stay clear.
float Falloff(Vec2 point) { return 1 - glm::smoothstep(0.0f, 1.0f, glm::length(point)); }

float Rays(Vec2 point) {
    // The cosine peaks 12 times a turn, giving a beam every 30 degrees. `core` then blends the
    // inner half towards solid white, which hides the point where the beams meet.
    const float beam = glm::smoothstep(-0.15f, 0.35f, std::cos(12 * std::atan2(point.x, point.y)));
    const float core = Falloff(point * 2.0f);
    return glm::mix(beam * Falloff(point) * 1.1f, 1.0f, core);
}

float Shine(Vec2 point) {
    // Constant along a slanted line, so both bands lean alike. They span -0.14 to 0.5 and -0.52 to
    // -0.28, which leaves a gap between them.
    const float across = point.x - point.y * 0.4f;
    const auto band = [across](float middle, float half) {
        return 1 - glm::smoothstep(half - 0.04f, half, std::abs(across - middle));
    };
    return band(0.18f, 0.32f) + band(-0.4f, 0.12f);
}

float Sparkle(Vec2 point) {
    // The sum is 1 along a four-pointed star with hollow sides: its tips reach the edges at 1, 0,
    // but on the diagonal it gets no further than 0.25, 0.25.
    const float arms = std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y));
    return 1 - glm::smoothstep(0.9f, 1.02f, arms) + 0.5f * Falloff(point * 1.5f);
}

void PaintPanel(Painter& painter) {
    const Shades& frame = Palette::Of(Tone::Blue);
    const Shape body = Whole(painter, 64).Grown(-7);
    // Overlapping the body with itself shifted by 16 leaves a strip of the dark fill showing, like
    // a thick lower edge. The body spans 8 to 200 in y and the face 8 to 184.
    const Shape face = body & body.Moved({0, -16});
    const Shape page = face.Grown(-15);
    painter.Fill(Whole(painter, 64), frame.outline);
    painter.Fill(body, frame.dark);
    painter.Fill(face, Brush::Vertical(0, frame.light, 130, frame.base));
    painter.Fill(face - face.Moved({0, 4}), Color{1, 1, 1, 0.6f});
    painter.Fill(page.Grown(4), frame.dark);
    painter.Fill(page, Palette::Of(Tone::White).dark);
    painter.Fill(page & page.Moved({0, 7}),
                 Brush::Vertical(70, Palette::Of(Tone::White).light, 120, Palette::Of(Tone::Sky).light));
}

void PaintTrack(Painter& painter) {
    const Shades& navy = Palette::Of(Tone::Navy);
    const Shape hollow = Whole(painter, 31).Grown(-5);
    painter.Fill(Whole(painter, 31), navy.outline);
    // The shift of 4 leaves a sliver of outline colour along one side, as if the hollow lay in
    // shadow.
    painter.Fill(hollow & hollow.Moved({0, 4}), Brush::Vertical(8, navy.dark, 60, navy.base));
}

void PaintBubble(Painter& painter) {
    painter.Fill(Whole(painter, 42), Palette::Ink());
    painter.Fill(Whole(painter, 42).Grown(-6), kWhite);
}

void PaintBubbleTail(Painter& painter) {
    const Shape tail = Shape::Polygon({{4, -4}, {68, -4}, {36, 40}}, 3);
    // The ink skips the first 6 rows, as deep as the outline in `PaintBubble`, so the tail is bare
    // white there and can open into a bubble it overlaps.
    painter.Fill(tail.Grown(6) & Shape::Box({-9, 6}, {99, 99}), Palette::Ink());
    painter.Fill(tail, kWhite);
}

void PaintPointer(Painter& painter) {
    const Shape triangle = Shape::Polygon({{18, 17}, {78, 17}, {48, 77}}, 8);
    painter.Fill(triangle.Grown(7), Palette::Ink());
    painter.Fill(triangle, Palette::Of(Tone::White).dark);
    // The shifted overlap leaves the darker white as a rim on two sides.
    painter.Fill(triangle & triangle.Moved({-3, -7}), kWhite);
}

void PaintDot(Painter& painter) {
    const Shades& red = Palette::Of(Tone::Red);
    // Radii of 31, 26 and 21 leave rings of ink and white, 5 pixels each, round the red.
    painter.Fill(Shape::Circle({32, 32}, 31), Palette::Ink());
    painter.Fill(Shape::Circle({32, 32}, 26), kWhite);
    painter.Fill(Shape::Circle({32, 32}, 21), Brush::Vertical(10, red.light, 38, red.base));
}

}  // namespace

Artwork DecorArtwork(Decor decor) {
    switch (decor) {
        case Decor::Square:
            return WhiteHaze({16, 16}, [](Vec2) { return 1.0f; });
        case Decor::Rounded:
            // Where a shape is sliced, the border must cover the margin plus the corner radius, or
            // the curve gets stretched: here 1 + 28 fits into 32.
            return WhiteShape({72, 72}, Vec4(32), Shape::Box({1, 1}, {71, 71}, 28));
        case Decor::Capsule:
            return WhiteShape({72, 64}, Vec4(32), Shape::Box({1, 1}, {71, 63}, 31));
        case Decor::Frame:
            // The radii differ by 11, as do the two boxes, so the frame keeps its thickness round
            // the corners.
            return WhiteShape({96, 96}, Vec4(42),
                              Shape::Box({1, 1}, {95, 95}, 38) - Shape::Box({12, 12}, {84, 84}, 27));
        case Decor::Shadow:
            // The margin of 24 gives the blur room to run out.
            return WhiteShape({160, 160}, Vec4(76), Shape::Box({24, 24}, {136, 136}, 48), 46);
        case Decor::Circle:
            return WhiteShape({256, 256}, {}, Shape::Circle({128, 128}, 127));
        case Decor::Ring:
            return WhiteShape({256, 256}, {}, Shape::Ring({128, 128}, 117, 20));
        case Decor::Glow:
            return WhiteHaze({128, 128}, Falloff);
        case Decor::Rays:
            return WhiteHaze({256, 256}, Rays);
        case Decor::Shine:
            return WhiteHaze({128, 128}, Shine);
        case Decor::Sparkle:
            return WhiteHaze({96, 96}, Sparkle);
        case Decor::Fade:
            return WhiteHaze({16, 128}, [](Vec2 point) { return glm::smoothstep(-1.0f, 1.0f, point.y); });
        case Decor::Panel:
            // The border of 88 is 16 more than the others, to take in the strip below the face.
            return PaintedArtwork({160, 208}, {72, 88, 72, 72}, PaintPanel);
        case Decor::Track:
            return PaintedArtwork({72, 64}, Vec4(32), PaintTrack);
        case Decor::Bubble:
            return PaintedArtwork({96, 96}, Vec4(44), PaintBubble);
        case Decor::BubbleTail:
            return PaintedArtwork({72, 52}, {}, PaintBubbleTail);
        case Decor::Pointer:
            return PaintedArtwork({96, 96}, {}, PaintPointer);
        case Decor::Dot:
            // Leaves the switch for the shared return, which also serves a value outside the enum.
            break;
    }
    return PaintedArtwork({64, 64}, {}, PaintDot);
}

}  // namespace Art
