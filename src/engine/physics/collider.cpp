/*
 * Turns sizes given in an object's space into a volume in the world, and registers the collider
 * with `PhysicsWorld` for as long as it is enabled.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

Volume Collider::WorldVolume() const {
    Volume volume{.center = Object().ToWorld(center), .rotation = Object().Rotation()};
    Measure(glm::abs(Object().WorldScale()), volume);
    return volume;
}

void Collider::OnEnable() { Service<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { Service<PhysicsWorld>().Remove(*this); }

void BoxCollider::Measure(Vec3 scale, Volume& volume) const { volume.halfSize = glm::abs(size) * scale / 2.0f; }

void SphereCollider::Measure(Vec3 scale, Volume& volume) const {
    volume.radius = radius * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Measure(Vec3 scale, Volume& volume) const {
    volume.radius = radius * std::max(scale.x, scale.z);
    // Half the straight part, without the caps: radius 0.5 and height 2 at scale 1 leave 0.5. A
    // capsule lower than its caps becomes a sphere.
    volume.halfSize.y = std::max(0.0f, height * scale.y / 2.0f - volume.radius);
}

}  // namespace Engine
