#pragma once

#include <cstdint>
#include <deque>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace Engine {

/// An enabled collider as the last physics step saw it. Internal to this folder.
struct TrackedCollider {
    std::uint64_t id = 0;    ///< New each time the collider is enabled, and higher than all before.
    Ref<Collider> collider;  ///< Emptied when it is disabled.
    Ref<RigidBody> body;

    Volume volume;
    Vec3 travel{0.0f};    ///< The straight way by which it came to `volume`; zero after a jump.
    Vec3 velocity{0.0f};  ///< Along that way.
    Vec3 low{0.0f};       ///< With `high`, the upright box around that whole way.
    Vec3 high{0.0f};
    bool changed = true;
    bool hasPath = false;  ///< `volume` is a place that the next step's way can start from.

    /// Tells whether the boxes of the two come within `margin` of each other.
    bool IsNear(const TrackedCollider& other, float margin = 0.0f) const {
        for (int axis : {2, 0, 1}) {
            if (low[axis] > other.high[axis] + margin || other.low[axis] > high[axis] + margin) return false;
        }
        return true;
    }
};

/// By id. A deque, so that a contact's callback may enable a collider without moving the others.
using TrackedColliders = std::deque<TrackedCollider>;

}  // namespace Engine
