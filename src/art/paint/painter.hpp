#pragma once

#include <functional>
#include <vector>

#include "art/paint/shape.hpp"
#include "engine/core/color.hpp"
#include "engine/render/image.hpp"

namespace Art {

/// What a shape is filled with: a colour for every point of the drawing.
class Brush {
public:
    Brush(Color color) : color_(color) {}
    explicit Brush(std::function<Color(Vec2)> shader) : shader_(std::move(shader)) {}

    /// Blends from `top` at height `topY` to `bottom` at `bottomY`, and stays level beyond them.
    static Brush Vertical(float topY, Color top, float bottomY, Color bottom);
    static Brush Radial(Vec2 centre, float radius, Color inner, Color outer);

    Color At(Vec2 point) const { return shader_ ? shader_(point) : color_; }

private:
    Color color_{};
    std::function<Color(Vec2)> shader_;
};

/// Paints antialiased shapes into an image that starts transparent. Painters share nothing, so several can work
/// on different threads.
class Painter {
public:
    /// A drawing `size` units large, with its origin at the top left.
    explicit Painter(Vec2 size, float pixelsPerUnit = 1);

    /// Paints over what is there. `blur` is the width, in units, over which the edge fades.
    void Fill(const Shape& shape, const Brush& brush, float blur = 0);
    /// Paints under what is there.
    void FillBehind(const Shape& shape, const Brush& brush, float blur = 0);
    /// Paints only where there is paint already, as a highlight or a pattern does.
    void FillInside(const Shape& shape, const Brush& brush, float blur = 0);

    Vec2 Size() const { return size_; }

    /// Unpainted pixels take the colour of the paint nearby, so that filtering leaves no fringe.
    Image ToImage() const;

private:
    enum class Layer { Over, Behind, Inside };

    void Apply(const Shape& shape, const Brush& brush, float blur, Layer layer);
    static void Blend(Vec4& pixel, Color color, float coverage, Layer layer);
    Vec4 PaintNear(int x, int y) const;

    Vec2 size_;
    float pixelsPerUnit_;
    int width_;
    int height_;
    std::vector<Vec4> pixels_;  ///< Premultiplied, rows from the top.
};

}  // namespace Art
