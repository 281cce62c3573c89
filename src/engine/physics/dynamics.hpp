#pragma once

#include <memory>
#include <vector>

#include "engine/physics/tracked_collider.hpp"

namespace Engine {

/// Moves simulated bodies with Bullet, among copies of the solid colliders near them. The components stay the
/// truth: each step reads them, and writes back to the bodies that are awake. Internal to this folder.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Step(const std::vector<Ref<RigidBody>>& bodies, const TrackedColliders& colliders);

private:
    class World;
    std::unique_ptr<World> world_;
};

}  // namespace Engine
