#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art/prelude.hpp"
#include "engine/core/math.hpp"

namespace Art {

/// The corners of a closed flat shape; the first is not repeated.
using Outline = std::vector<Vec2>;

/// The smooth curve through at least two evenly spaced keys (floats or vectors), at `t` from 0 to 1.
template <class Keys>
auto Spline(const Keys& keys, float t) {
    const int last = static_cast<int>(keys.size()) - 1;
    const int i = std::clamp(static_cast<int>(std::floor(t * last)), 0, last - 1);
    t = t * last - i;
    const auto b = keys[i];
    const auto c = keys[i + 1];
    const auto a = i > 0 ? keys[i - 1] : 2.f * b - c;
    const auto d = i + 2 <= last ? keys[i + 2] : 2.f * c - b;
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

/// `segments` + 1 points of `curve`, from 0 to 1.
std::vector<Vec3> SamplePath(int segments, const std::function<Vec3(float)>& curve);

/// `segments` + 1 points of the smooth curve through `keys`.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& keys, int segments);

/// The point at `degrees` on the unit circle, anticlockwise from +x.
Vec2 OnCircle(float degrees);

Outline EllipseOutline(Vec2 radii, int corners = 24);
Outline RoundedRectOutline(Vec2 size, float radius, int stepsPerCorner = 4);
/// One tip points up.
Outline StarOutline(int tips, float outerRadius, float innerRadius);
/// Replaces each corner by a curve that begins up to `radius` before it.
Outline RoundCorners(const Outline& outline, float radius, int steps = 3);

/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);

/// Cuts a simple outline into triangles: three indices into it for each.
std::vector<int> Triangulate(const Outline& outline);

}  // namespace Art
