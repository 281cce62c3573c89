/*
 * Paints the rev counter, its needle and the driver's portrait as sprites. Each public function
 * passes its drawing steps to Painted, which wraps them in a deferred texture, so the steps may
 * run after the function returns and must hold copies of their inputs. Shapes are filled from back
 * to front. The dial and needle share a size and a hub, so the needle can lie over the dial and
 * turn about the picture's middle.
 */
#include "art/drag_strip/race_pictures.hpp"

#include "art/paint/painter.hpp"

namespace Art {
namespace {

constexpr float kDialSize = 320;
constexpr Vec2 kHub{kDialSize / 2};
constexpr float kPixelsPerUnit = 2;

Sprite Painted(float side, std::function<void(Painter&)> paint) {
    // At two pixels per unit the 320 dial becomes 640 pixels wide. The painter below gets the same
    // side and scale, so that its image fits the texture.
    const int pixels = RoundToInt(side * kPixelsPerUnit);
    const TexturePtr texture = Texture::Deferred(pixels, pixels, [side, paint = std::move(paint)] {
        Painter painter(Vec2(side), kPixelsPerUnit);
        paint(painter);
        return painter.ToImage();
    });
    return {.texture = texture, .size = Vec2(side)};
}

/// A part of the scale, with square ends.
Shape Band(float from, float to, float inner, float outer) {
    // Corners at twice the outer radius keep the polygon's straight edges outside the ring. With
    // the extra point in the middle that holds for spans up to 240 degrees; a wider band would
    // have its outside shaved flat.
    const float far = 2 * outer;
    return Shape::Polygon(
               {kHub, OnCircle(kHub, far, from), OnCircle(kHub, far, (from + to) / 2), OnCircle(kHub, far, to)}) &
           Shape::Ring(kHub, (inner + outer) / 2, outer - inner);
}

}  // namespace

Sprite RevCounterSprite(float reach, float greenFrom, float greenTo) {
    return Painted(kDialSize, [=](Painter& p) {
        const Shades& navy = Palette::Of(Tone::Navy);
        const Shades& silver = Palette::Of(Tone::Silver);
        const Shades& green = Palette::Of(Tone::Green);
        const Shape body = Shape::Circle(kHub, 158) & Shape::Box({0, 0}, {kDialSize, 236});
        p.Fill(body, Palette::Ink());
        // Each fill is a shrunken copy of the body, which leaves rims of ink 4 wide, silver 8 and
        // ink 3 round the navy face.
        p.Fill(body.Grown(-4), Brush::Vertical(0, silver.light, 236, silver.dark));
        p.Fill(body.Grown(-12), Palette::Ink());
        p.Fill(body.Grown(-15), Brush::Radial(kHub, 150, navy.base, navy.outline));

        p.Fill(Band(-reach, greenFrom, 112, 136), Palette::Of(Tone::Blue).dark);
        p.Fill(Band(greenTo, reach, 112, 136), Palette::Of(Tone::Red).base);
        const Shape window = Band(greenFrom, greenTo, 30, 139);
        p.Fill(window, Brush::Radial(kHub, 120, green.base.WithAlpha(0), green.base.WithAlpha(0.75f)));
        p.Fill(Band(greenFrom, greenTo, 106, 139), Brush::Radial(kHub, 150, green.base, green.light));

        constexpr int kSteps = 16;
        for (int step = 0; step <= kSteps; ++step) {
            // Seventeen marks run from -reach to reach, so a reach of 120 sets them 15 degrees
            // apart. Those strictly inside the green band are skipped, and one that falls on its
            // edge stays.
            const float angle = Lerp(-reach, reach, static_cast<float>(step) / kSteps);
            if (angle > greenFrom && angle < greenTo) continue;
            const bool major = step % 2 == 0;
            p.Fill(Shape::Line({OnCircle(kHub, major ? 112 : 124, angle), OnCircle(kHub, 134, angle)}, major ? 5 : 3),
                   kWhite);
        }
    });
}

Sprite RevNeedleSprite() {
    return Painted(kDialSize, [](Painter& p) {
        const Shades& orange = Palette::Of(Tone::Orange);
        const Shape needle = Shape::Polygon({kHub - Vec2(0, 130), kHub + Vec2(6, 0), kHub - Vec2(6, 0)}, 2.5f);
        // Outlining needle and cap as one shape keeps the ink from running between them.
        p.Fill((needle | Shape::Circle(kHub, 15)).Grown(3.5f), Palette::Ink());
        p.Fill(needle, Brush::Vertical(30, kWhite, 110, orange.base));
        p.Fill(Shape::Circle(kHub, 15), orange.base);
        p.Fill(Shape::Circle(kHub, 7), orange.light);
    });
}

Sprite DriverSprite(Tone helmet) {
    return Painted(64, [helmet](Painter& p) {
        const Shades& shades = Palette::Of(helmet);
        p.Fill(Shape::Box({-2, -2}, {66, 66}), Brush::Vertical(0, kWhite, 64, Palette::Of(Tone::Sky).base));
        const Shape suit = Shape::Ellipse({30, 68}, {24, 16});
        const Shape shell = Shape::Circle({31, 31}, 21) | Shape::Box({26, 34}, {54, 51}, 7);
        p.Fill((suit | shell).Grown(2.5f), Palette::Ink());
        p.Fill(suit, shades.dark);
        p.Fill(shell, Brush::Vertical(10, shades.light, 44, shades.base));
        // The visor's box reaches x = 60, beyond the helmet, so it is cut to the helmet's shape
        // grown by 1.
        p.Fill(Shape::Box({27, 23}, {60, 38}, 7) & shell.Grown(1), Palette::Ink());
        p.Fill(Shape::Line({{35, 28}, {45, 28}}, 3), Palette::Of(Tone::Sky).base);
        p.Fill(Shape::Circle({19, 35}, 4), kWhite);
    });
}

}  // namespace Art
