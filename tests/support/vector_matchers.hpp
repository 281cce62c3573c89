/*
 * Lets Google Mock compare vectors by the distance between them and print them in failures;
 * PrintTo sits in glm, where argument-dependent lookup finds it.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/math.hpp"

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
}  // namespace glm

namespace Testing {

MATCHER_P2(IsWithinDistance, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

inline auto IsNear(Engine::Vec3 expected, float tolerance = 1e-3f) { return IsWithinDistance(expected, tolerance); }

}  // namespace Testing
