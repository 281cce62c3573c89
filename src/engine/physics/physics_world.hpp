#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/contact_finder.hpp"
#include "engine/physics/tracked_collider.hpp"

namespace Engine {

class Dynamics;

/// The service behind colliders and rigid bodies. In each physics step it reports the contacts made since the
/// step before, in the order in which they happened, and then moves the simulated bodies.
class PhysicsWorld : public Owner {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(RigidBody& body) { bodies_.emplace_back(body); }
    void Remove(RigidBody& body) { std::erase(bodies_, Ref<RigidBody>(body)); }
    void ForgetPath(const RigidBody& body);

private:
    void Step();
    void Track(TrackedCollider& tracked) const;
    void Deliver(const ContactEvent& event);
    void Simulate();

    TrackedColliders colliders_;
    std::vector<Ref<RigidBody>> bodies_;
    ContactFinder contacts_;
    std::unique_ptr<Dynamics> dynamics_;  ///< Only while a simulated body is awake.
    std::uint64_t lastId_ = 0;
    float secondsMoved_ = 0.0f;  ///< Of the frames since the last step.
};

}  // namespace Engine
