#pragma once

#include <limits>

#include "engine/core/math.hpp"

namespace Engine {

/// An axis-aligned box. A default one is empty and grows with what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return Empty() ? Vec3(0.0f) : max - min; }

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box round this one once it has been moved by `transform`.
    Bounds Transformed(const Mat4& transform) const {
        if (Empty()) return {};
        const Vec3 centre(transform * Vec4(Centre(), 1.0f));
        const Vec3 half = Size() * 0.5f;
        Vec3 reach(0.0f);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
        return {centre - reach, centre + reach};
    }
};

}  // namespace Engine
