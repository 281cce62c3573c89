/*
 * Paints the wheel, its highlighted slice, the half-round dial and its needle as sprites of one
 * common square size. The public functions capture their tones by value and give a painting
 * function to `Painted`, which wraps it in a deferred texture. All shapes are measured from
 * `kAxle`, and angles are in degrees clockwise from the top, so the pictures line up when laid
 * over one another.
 */
#include "scenes/level_end/multiplier_faces.hpp"

#include "art/paint/painter.hpp"
#include "art/paint/shape.hpp"

namespace Scenes::LevelEnd {
namespace {

constexpr float kPixelsPerUnit = 1.5f;
constexpr float kRadius = 186;  ///< Of the coloured part.
constexpr int kSectors = 8;
constexpr float kSectorDegrees = 360.0f / kSectors;
const Vec2 kAxle{kFaceSize / 2};

Sprite Painted(std::function<void(Painter&)> paint) {
    // 440 units at 1.5 pixels each make a texture of 660 by 660.
    const int pixels = RoundToInt(kFaceSize * kPixelsPerUnit);
    // The image is made after this function has returned, so the closure must own `paint`; a
    // reference would dangle.
    const auto image = [paint = std::move(paint)] {
        Painter painter(Vec2(kFaceSize), kPixelsPerUnit);
        paint(painter);
        return painter.ToImage();
    };
    return {.texture = Texture::Deferred(pixels, pixels, image), .size = Vec2(kFaceSize)};
}

/// Less than a quarter turn wide, with a gap to its neighbours.
Shape Sector(float from, float to) {
    // The wedge is a triangle whose far side is a straight chord, and it must lie outside the
    // circle for the circle to give the round edge. At 45 degrees the chord comes within 1.3 *
    // cos(22.5) = 1.2 radii of the axle, which clears it; beyond about 79 degrees it would cut the
    // sector flat.
    const Shape wedge =
        Shape::Polygon({kAxle, OnCircle(kAxle, kRadius * 1.3f, from), OnCircle(kAxle, kRadius * 1.3f, to)});
    return (wedge & Shape::Circle(kAxle, kRadius)).Grown(-2);
}

Brush Glossy(Tone tone) {
    return Brush::Radial(kAxle, kRadius, Palette::Of(tone).light,
                         Lerp(Palette::Of(tone).base, Palette::Of(tone).dark, 0.35f));
}

void PaintRim(Painter& painter, const Shape& face, Tone tone) {
    // Largest first: each fill covers the middle of the one before. What stays visible is ink from
    // 23 to 28 outside the face, the dark tone from 19 to 23, the base tone from 3 to 19, and ink
    // again behind the sectors, where it shows through their gaps. The bulbs sit at 12, within the
    // base band.
    painter.Fill(face.Grown(28), Palette::Ink());
    painter.Fill(face.Grown(23), Palette::Of(tone).dark);
    painter.Fill(face.Grown(19), Palette::Of(tone).base);
    painter.Fill(face.Grown(3), Palette::Ink());
}

void PaintBulb(Painter& painter, float angle) {
    const Vec2 centre = OnCircle(kAxle, kRadius + 12, angle);
    painter.Fill(Shape::Circle(centre, 9), kWhite.WithAlpha(0.6f), 5);
    painter.Fill(Shape::Circle(centre, 5.5f), kWhite);
}

}  // namespace

Sprite WheelFace(Tone first, Tone second, Tone rim) {
    return Painted([=](Painter& painter) {
        PaintRim(painter, Shape::Circle(kAxle, kRadius), rim);
        for (int sector = 0; sector < kSectors; ++sector) {
            const float from = static_cast<float>(sector) * kSectorDegrees;
            painter.Fill(Sector(from, from + kSectorDegrees), Glossy(sector % 2 ? second : first));
            PaintBulb(painter, from);
            PaintBulb(painter, from + kSectorDegrees / 2);
        }
    });
}

Sprite BestSlice() {
    // Centred on the top, from -22.5 to 22.5 degrees, so that turning the picture by a sector's
    // bearing lays it over that sector.
    return Painted(
        [](Painter& painter) { painter.Fill(Sector(-kSectorDegrees / 2, kSectorDegrees / 2), Glossy(Tone::Yellow)); });
}

Sprite DialFace(std::vector<Tone> parts) {
    return Painted([parts = std::move(parts)](Painter& painter) {
        // Painter coordinates grow downwards, so the box from 0 to the axle's height keeps the
        // upper half.
        PaintRim(painter, Shape::Circle(kAxle, kRadius) & Shape::Box(Vec2(0), {kFaceSize, kAxle.y}), Tone::Orange);
        const float width = 180.0f / static_cast<float>(parts.size());
        float from = -90;
        for (const Tone tone : parts) {
            // Cutting out the middle leaves a ring from 84 to about 186, with the labels at
            // `kLabelRadius`, 136, near its middle.
            painter.Fill(Sector(from, from + width) - Shape::Circle(kAxle, 84), Glossy(tone));
            from += width;
        }
        for (float angle = -90; angle <= 90; angle += 18) PaintBulb(painter, angle);
    });
}

Sprite DialNeedle() {
    return Painted([](Painter& painter) {
        const Shape needle = Shape::Polygon({kAxle + Vec2(-15, 0), kAxle + Vec2(0, -104), kAxle + Vec2(15, 0)}, 3);
        painter.Fill(needle.Grown(4), Palette::Ink());
        painter.Fill(needle, kWhite);
    });
}

}  // namespace Scenes::LevelEnd
