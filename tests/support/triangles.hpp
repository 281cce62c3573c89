#pragma once

#include <optional>

#include "engine/core/math.hpp"

/// What the tests of sight ask of a mesh's triangles.
namespace Testing {

/// Where a ray from `from` along `along` (not of unit length) first meets the triangle, in lengths of `along`.
inline std::optional<float> Meet(Engine::Vec3 from, Engine::Vec3 along, Engine::Vec3 a, Engine::Vec3 b,
                                 Engine::Vec3 c) {
    const Engine::Vec3 ab = b - a;
    const Engine::Vec3 ac = c - a;
    const Engine::Vec3 p = glm::cross(along, ac);
    const float determinant = glm::dot(ab, p);
    if (std::abs(determinant) < 1e-9f) return std::nullopt;
    const Engine::Vec3 t = from - a;
    const float u = glm::dot(t, p) / determinant;
    const Engine::Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(along, q) / determinant;
    if (u < 0 || v < 0 || u + v > 1) return std::nullopt;
    return glm::dot(ac, q) / determinant;
}

/// How far `point` is from the nearest point of the triangle.
inline float DistanceTo(Engine::Vec3 point, Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c) {
    using Engine::Vec3;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 normal = glm::cross(ab, ac);
    const float area = glm::dot(normal, normal);
    if (area > 1e-12f) {
        // Inside the triangle's prism, the nearest point is straight across on its plane.
        const Vec3 ap = point - a;
        const float u = glm::dot(glm::cross(ap, ac), normal) / area;
        const float v = glm::dot(glm::cross(ab, ap), normal) / area;
        if (u >= 0 && v >= 0 && u + v <= 1) return std::abs(glm::dot(ap, normal)) / std::sqrt(area);
    }
    const auto toEdge = [&](Vec3 from, Vec3 to) {
        const Vec3 edge = to - from;
        const float length = glm::dot(edge, edge);
        const float along = length > 0 ? std::clamp(glm::dot(point - from, edge) / length, 0.0f, 1.0f) : 0.0f;
        return glm::distance(point, from + edge * along);
    };
    return std::min({toEdge(a, b), toEdge(b, c), toEdge(c, a)});
}

}  // namespace Testing
