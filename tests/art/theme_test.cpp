/*
 * Paints shapes and icons into memory and judges them by their pixels. The painter tests add up
 * coverage to compare it with areas known from geometry, and read single pixels to tell how layers
 * combine. The icon test samples the finished sprites through PixelOf, which turns a place in the
 * picture into a pixel of its texture.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "art/paint/painter.hpp"
#include "art/theme/sprites.hpp"

namespace Art {
namespace {

TEST(PainterTest, ShapesCoverTheirArea) {
    const Vec2 middle(50);
    const Shape square = Shape::Box({30, 30}, {70, 70});
    const struct {
        const char* name;
        Shape shape;
        // In square units of the canvas. The concave case is an 80 by 80 square less a notch of 80
        // * 40 / 2, so 4800. The arc is three quarters of a ring from radius 25 to 35, 450 pi,
        // plus two round ends of radius 5, 25 pi.
        float area;
    } cases[] = {
        {"circle", Shape::Circle(middle, 30), kPi * 900},
        {"ellipse", Shape::Ellipse(middle, {40, 10}), kPi * 400},
        {"concave", Shape::Polygon({{10, 10}, {50, 50}, {90, 10}, {90, 90}, {10, 90}}), 4800},
        {"arc", Shape::Arc(middle, 30, 45, 315, 10), kPi * (450 + 25)},
        {"turned", square.Turned(30, {40, 50}), 1600},
        {"scaled and sampled", square.Scaled(1.5f, middle).Sampled(2), 3600},
        {"cut", square - Shape::Circle(middle, 10), 1600 - kPi * 100},
        {"repeated", Shape::Circle({50, 20}, 8).Around(middle, 5), 5 * kPi * 64},
        {"off the edge", square.Moved({-50, 0}).Paired(50), 1600},
    };
    for (const auto& [name, shape, area] : cases) {
        Painter painter({100, 100}, 2);
        painter.Fill(shape, kWhite);
        const Image image = painter.ToImage();
        float covered = 0;
        // At scale 2 each unit square holds four pixels, so a fully covered pixel counts as a
        // quarter of a unit.
        for (const Pixel pixel : image.Pixels()) covered += pixel.ToColor().a / 4;
        EXPECT_NEAR(covered, area, area * 0.01f) << name;
    }
}

TEST(PainterTest, LayersGoOverBehindAndInside) {
    const Color red{1, 0, 0};
    const Color blue{0, 0, 1};
    Painter painter({40, 10});
    // The boxes reach past the top and bottom of the canvas, so row 5 lies well away from any
    // softened edge.
    painter.Fill(Shape::Box({0, -5}, {10, 15}), red);
    painter.FillBehind(Shape::Box({0, -5}, {30, 15}), blue);
    painter.FillInside(Shape::Box({20, -5}, {40, 15}), kWhite);
    const Image image = painter.ToImage();
    EXPECT_EQ(image.At(5, 5), Pixel::From(red));
    EXPECT_EQ(image.At(15, 5), Pixel::From(blue));
    EXPECT_EQ(image.At(25, 5), Pixel::From(kWhite));
    EXPECT_EQ(image.At(32, 5), Pixel::From(kWhite.WithAlpha(0))) << "clear, but in the colour beside it";
}

Pixel PixelOf(const Sprite& sprite, Vec2 fraction) {
    const Vec2 uv = sprite.uv.Min() + sprite.uv.Size() * fraction;
    const Image& image = sprite.texture->GetImage();
    // Row 0 of the image is at uv.y = 1, hence the flip. Scaling by the size less one keeps a uv
    // of 1 on the last pixel.
    return image.At(ToInt(uv.x * (image.Width() - 1)), ToInt((1 - uv.y) * (image.Height() - 1)));
}

TEST(ThemeTest, EveryIconIsDrawnWholeInsideItsPicture) {
    for (const auto& [name, sprite] : IconSprites()) {
        ASSERT_FALSE(name.empty());
        int edge = 0;
        int diagonal = 0;
        for (float along = 0; along < 1; along += 0.01f) {
            // One point on each of the four sides, so the loop walks the whole border.
            for (const Vec2& place : {Vec2(along, 0), Vec2(along, 1), Vec2(0, along), Vec2(1, along)}) {
                edge = std::max<int>(edge, PixelOf(sprite, place).a);
            }
            diagonal = std::max<int>(diagonal, PixelOf(sprite, Vec2(along)).a);
        }
        // A faint or softened border passes, but a nearly solid one means the drawing runs on
        // outside.
        EXPECT_LT(edge, 200) << name << " is cut off";
        EXPECT_EQ(diagonal, 255) << name << " is empty";
    }
}

}  // namespace
}  // namespace Art
