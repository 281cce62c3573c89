/*
 * Paints shapes into a buffer of pixels and turns it into an image. The three fills differ only in
 * the layer they pass to `Apply`, which finds how much of each pixel the shape covers and lets
 * `Blend` mix the brush's colour in. The buffer holds colours already multiplied by their alpha,
 * and `ToImage` divides that out again. Order matters: `FillBehind` shows only where earlier paint
 * isn't opaque, and `FillInside` only where there is some.
 */
#include "art/paint/painter.hpp"

#include <algorithm>
#include <cmath>

namespace Art {
namespace {

/// Pixels are visited in squares of this side, so that one distance can settle a square that the edge doesn't cross.
constexpr int kBlock = 6;
/// How far, in pixels, colour is carried out into unpainted pixels.
constexpr int kBleed = 4;

}  // namespace

// The two heights must differ, since their difference is the divisor. Either may be the larger:
// from 100 to 0, a point at 75 gives -25 / -100 = 0.25.
Brush Brush::Vertical(float topY, Color top, float bottomY, Color bottom) {
    return Brush(
        [=](Vec2 point) { return Lerp(top, bottom, std::clamp((point.y - topY) / (bottomY - topY), 0.0f, 1.0f)); });
}

// The radius has to be above zero; past it the outer colour continues.
Brush Brush::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return Brush([=](Vec2 point) { return Lerp(inner, outer, std::min(glm::length(point - centre) / radius, 1.0f)); });
}

// `pixels_` is sized from `width_` and `height_`, so the class has to declare it after them.
Painter::Painter(Vec2 size, float pixelsPerUnit)
    : size_(size),
      pixelsPerUnit_(pixelsPerUnit),
      width_(static_cast<int>(std::lround(size.x * pixelsPerUnit))),
      height_(static_cast<int>(std::lround(size.y * pixelsPerUnit))),
      pixels_(static_cast<size_t>(width_ * height_), Vec4(0)) {}

void Painter::Fill(const Shape& shape, const Brush& brush, float blur) { Apply(shape, brush, blur, Layer::Over); }

void Painter::FillBehind(const Shape& shape, const Brush& brush, float blur) {
    Apply(shape, brush, blur, Layer::Behind);
}

void Painter::FillInside(const Shape& shape, const Brush& brush, float blur) {
    Apply(shape, brush, blur, Layer::Inside);
}

void Painter::Apply(const Shape& shape, const Brush& brush, float blur, Layer layer) {
    // Even a sharp edge is spread over 1.3 pixels, which smooths its steps.
    const float edge = std::max(blur, 1.3f / pixelsPerUnit_);
    // How far a square's middle must be from the outline to speak for the whole square. Its
    // corners are 4.24 pixels away, and the 4.5 allowed here covers that, provided that distance
    // never changes faster than position.
    const float settled = edge / 2 + kBlock * 0.75f / pixelsPerUnit_;
    const Vec2 limit(width_, height_);
    const glm::ivec2 first(glm::clamp((shape.Min() - edge) * pixelsPerUnit_, Vec2(0), limit));
    // The extra pixel makes up for the truncation to whole numbers. Clamping keeps the indices
    // valid, and a shape wholly outside the picture yields an empty range.
    const glm::ivec2 end(glm::clamp((shape.Max() + edge) * pixelsPerUnit_ + 1.0f, Vec2(0), limit));

    for (int top = first.y; top < end.y; top += kBlock) {
        for (int left = first.x; left < end.x; left += kBlock) {
            const float middle = shape.DistanceTo((Vec2(left, top) + kBlock / 2.0f) / pixelsPerUnit_);
            if (middle > settled) continue;
            for (int y = top; y < std::min(top + kBlock, end.y); ++y) {
                for (int x = left; x < std::min(left + kBlock, end.x); ++x) {
                    const Vec2 point = (Vec2(x, y) + 0.5f) / pixelsPerUnit_;
                    // Distances are negative inside. Deep inside, the middle's distance serves for
                    // every pixel, as coverage is 1 there anyway.
                    const float distance = middle < -settled ? middle : shape.DistanceTo(point);
                    // Exactly on the outline this gives 0.5.
                    const float coverage = glm::smoothstep(-edge / 2, edge / 2, -distance);
                    if (coverage > 0) Blend(pixels_[y * width_ + x], brush.At(point), coverage, layer);
                }
            }
        }
    }
}

void Painter::Blend(Vec4& pixel, Color color, float coverage, Layer layer) {
    const float alpha = color.a * coverage;
    const Vec4 source = Vec4(color.r, color.g, color.b, 1) * alpha;
    switch (layer) {
        case Layer::Over:
            pixel = source + pixel * (1 - alpha);
            break;
        case Layer::Behind:
            pixel += source * (1 - pixel.a);
            // Half-opaque paint behind a pixel of alpha 0.5 adds 0.5 * 0.5, for 0.75 in all. An
            // opaque pixel doesn't change.
            break;
        case Layer::Inside:
            // Leaves the pixel's alpha as it was: 0.5 paint on alpha 0.5 gives 0.25 + 0.25.
            // Shading therefore can't spill past the shape below.
            pixel = source * pixel.a + pixel * (1 - alpha);
            break;
    }
}

Vec4 Painter::PaintNear(int x, int y) const {
    Vec4 sum(0);
    for (int row = y - kBleed; row <= y + kBleed; row += kBleed) {
        for (int column = x - kBleed; column <= x + kBleed; column += kBleed) {
            // Samples beyond the border repeat the border pixels. The sum needs no division by
            // nine, because the caller divides by its alpha, which also gives fainter samples less
            // weight.
            sum += pixels_[std::clamp(row, 0, height_ - 1) * width_ + std::clamp(column, 0, width_ - 1)];
        }
    }
    return sum;
}

Image Painter::ToImage() const {
    Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vec4 pixel = pixels_[y * width_ + x];
            // An unpainted pixel borrows its neighbours' hue but keeps alpha 0. Otherwise,
            // filtering a scaled sprite would mix black into its rim.
            const Vec4 hue = pixel.a > 0 ? pixel : PaintNear(x, y);
            // The test avoids dividing by zero where no sample nearby has paint. A stored 0.2 at
            // alpha 0.5 comes out as 0.4.
            if (hue.a > 0) image.At(x, y) = Pixel::From({hue.r / hue.a, hue.g / hue.a, hue.b / hue.a, pixel.a});
        }
    }
    return image;
}

}  // namespace Art
