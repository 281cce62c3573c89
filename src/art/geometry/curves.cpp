/*
 * Makes and measures the paths and flat outlines that shapes are built from. The outline makers go
 * round anticlockwise from `OnCircle`, except that `RoundCorners` keeps the direction it is given.
 * `Triangulate` accepts either direction, using `SignedArea` to find out which it has.
 */
#include "art/geometry/curves.hpp"

#include <numeric>

namespace Art {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Whether the anticlockwise corner a, b, c can be cut off without taking another of the `remaining` corners with it.
bool IsEar(const Outline& outline, const std::vector<int>& remaining, Vec2 a, Vec2 b, Vec2 c) {
    // A corner that turns inwards is no ear. A straight one passes, so it is removed instead of
    // stalling the search.
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(remaining, [&](int index) {
        const Vec2 p = outline[index];
        // Compared by position, not index, so that another corner at the same place doesn't block
        // the ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

std::vector<Vec3> SamplePath(int segments, const std::function<Vec3(float)>& curve) {
    std::vector<Vec3> path;
    // Dividing by `segments` makes the last point exactly t = 1; there must be at least one
    // segment.
    for (int i = 0; i <= segments; ++i) path.push_back(curve(static_cast<float>(i) / segments));
    return path;
}

std::vector<Vec3> SmoothPath(const std::vector<Vec3>& keys, int segments) {
    return SamplePath(segments, [&](float t) { return Spline(keys, t); });
}

Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

Outline EllipseOutline(Vec2 radii, int corners) {
    Outline outline;
    for (int i = 0; i < corners; ++i) outline.push_back(radii * OnCircle(360.f * i / corners));
    return outline;
}

Outline RoundedRectOutline(Vec2 size, float radius, int stepsPerCorner) {
    // Staying below half the shorter side keeps a short straight piece between two arcs, so their
    // ends don't coincide.
    radius = std::min(radius, 0.499f * std::min(size.x, size.y));
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The sign picks the quadrant: corner 1 looks towards 135 degrees and gives (-1, 1). A
        // size of 4 by 2 with radius 0.5 puts its centre at (-1.5, 0.5).
        const Vec2 centre = glm::sign(OnCircle(45.f + 90.f * corner)) * (0.5f * size - radius);
        for (int step = 0; step <= stepsPerCorner; ++step) {
            outline.push_back(centre + radius * OnCircle(90.f * corner + 90.f * step / stepsPerCorner));
        }
    }
    return outline;
}

Outline StarOutline(int tips, float outerRadius, float innerRadius) {
    Outline outline;
    for (int i = 0; i < 2 * tips; ++i) {
        outline.push_back((i % 2 ? innerRadius : outerRadius) * OnCircle(90 + 180.f * i / tips));
    }
    return outline;
}

Outline RoundCorners(const Outline& outline, float radius, int steps) {
    Outline rounded;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 other) {
            // The limit keeps the curves at both ends of an edge apart. With radius 2, an edge of
            // 10 is cut at 0.2 of its length, and one of 3 at 0.49.
            return glm::mix(corner, other, std::min(0.49f, radius / glm::distance(corner, other)));
        };
        const Vec2 from = towards(outline[(i + count - 1) % count]);
        const Vec2 to = towards(outline[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic Bézier curve with the old corner as its control point, so it leaves and
            // meets the edges without a kink.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

std::vector<int> Triangulate(const Outline& outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // `IsEar` expects anticlockwise corners. Only the order of visiting is reversed; the indices
    // still refer to `outline` as given.
    if (SignedArea(outline) < 0) std::ranges::reverse(remaining);

    std::vector<int> triangles;
    // A whole lap without an ear means that the outline crosses itself, and the rest is left open.
    for (std::size_t at = 0, misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        const std::size_t count = remaining.size();
        // Removing the last corner leaves `at` one past the end, as does stepping on from it.
        at %= count;
        const int a = remaining[(at + count - 1) % count], b = remaining[at], c = remaining[(at + 1) % count];
        if (IsEar(outline, remaining, outline[a], outline[b], outline[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            // `at` stays, since the next corner has moved into its place. A simple outline of n
            // corners ends up as n - 2 triangles.
            remaining.erase(remaining.begin() + at);
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace Art
