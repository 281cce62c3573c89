/*
 * Computes the rim's centre line in polar form: PointAt gives the distance at one angle, Path
 * samples it along an arc, and Covers tests angles against the arcs.
 */
#include "art/wheels/rim_shape.hpp"

#include <algorithm>
#include <cmath>

#include "art/geometry/curves.hpp"

namespace Art {

Vec3 RimShape::PointAt(float angle) const {
    constexpr float kCornerSharpness = 48;
    const Vec2 direction = OnCircle(angle);
    const Vec2 rightSide(std::abs(direction.x), direction.y);
    // A high power mean of the inverse radii picks the nearest edge, and rounds the corner where two meet.
    float sum = 1;
    // The starting 1 stands for the unit circle. Straight at a flat of distance 0.8 the term is
    // 1.25 to the 48th, which swamps it and gives a radius of 0.8; flats facing away add 0.
    for (const Flat& flat : flats) {
        sum += std::pow(std::max(glm::dot(rightSide, OnCircle(flat.angle)), 0.0f) / flat.distance, kCornerSharpness);
    }
    return {direction * std::pow(sum, -1 / kCornerSharpness), 0};
}

std::vector<Vec3> RimShape::Path(const Arc& arc) const {
    constexpr float kDegreesPerSegment = 6;
    const int segments = static_cast<int>(std::ceil((arc.to - arc.from) / kDegreesPerSegment));
    std::vector<Vec3> path = SamplePath(segments, [&](float t) { return PointAt(std::lerp(arc.from, arc.to, t)); });
    // Rounding could leave the two ends slightly apart.
    if (arc.IsClosed()) path.back() = path.front();
    return path;
}

bool RimShape::Covers(float angle) const {
    // The modulo lets arcs pass 360: for an arc from 300 to 420, angle 10 becomes 70, which is
    // within 120.
    return std::ranges::any_of(
        arcs, [angle](const Arc& arc) { return glm::mod(angle - arc.from, 360.0f) <= arc.to - arc.from; });
}

}  // namespace Art
