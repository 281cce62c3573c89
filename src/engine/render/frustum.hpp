#pragma once

#include <algorithm>
#include <array>

#include "engine/render/bounds.hpp"

namespace Engine {

/// The volume that a camera or a light sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// Never false for a box that shows; may be true for one just past a corner.
    bool Touches(const Bounds& box) const {
        const Vec3 centre = box.Centre();
        const Vec3 half = box.Size() * 0.5f;
        return !box.Empty() && std::ranges::all_of(planes_, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0.0f;
        });
    }

private:
    std::array<Vec4, 6> planes_;  ///< Normals point inwards.
};

}  // namespace Engine
