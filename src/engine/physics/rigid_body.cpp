/*
 * Turns impulses into velocity, and passes enabling, disabling and jumps on to the physics world.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/core/runtime.hpp"
#include "engine/physics/physics_world.hpp"

namespace Engine {

void RigidBody::AddImpulse(Vec3 impulse) {
    // The mass test guards the division below; steered bodies ignore impulses.
    if (motion != Motion::Simulated || mass <= 0.0f) return;
    velocity += impulse / mass;
    asleep = false;
}

void RigidBody::MarkTeleported() { Service<PhysicsWorld>().ForgetPath(*this); }

void RigidBody::OnEnable() { Service<PhysicsWorld>().Add(*this); }
void RigidBody::OnDisable() { Service<PhysicsWorld>().Remove(*this); }

}  // namespace Engine
