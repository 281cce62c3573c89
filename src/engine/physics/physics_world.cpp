/*
 * Keeps the list of enabled colliders and runs the physics step: it drops the removed ones, tracks
 * how the rest moved, delivers the contacts that follow and then simulates the awake bodies.
 * Callbacks run in the middle of this, so what they change already counts for the simulation of
 * the same step. The simulated motion is in turn first seen by the tracking of the next step.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/physics/dynamics.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {
namespace {

using ContactCallback = void (Component::*)(const Contact&);

ContactCallback CallbackFor(ContactEvent::Kind kind, bool trigger) {
    if (kind == ContactEvent::Kind::Enter) return trigger ? &Component::OnTriggerEnter : &Component::OnCollisionEnter;
    if (kind == ContactEvent::Kind::Exit) return trigger ? &Component::OnTriggerExit : &Component::OnCollisionExit;
    // Null for a collision that lasts, which `Deliver` takes as nothing to send.
    return trigger ? &Component::OnTriggerStay : nullptr;
}

void Send(ContactCallback callback, SceneObject& object, const Ref<RigidBody>& body, const Contact& contact) {
    const auto send = [&](Component& component) { (component.*callback)(contact); };
    object.Notify(send);
    // A body on the collider's own object has already been told by the line above.
    if (body && &body->Object() != &object) body->Object().Notify(send);
}

// Something that merely rests against a sleeper has no travel and leaves it asleep.
void WakeIfHit(const TrackedCollider& sleeper, const TrackedCollider& other) {
    if (sleeper.body && other.travel != Vec3(0.0f)) sleeper.body->asleep = false;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    Runtime& runtime = Runtime::Current();
    runtime.On(Stage::Contacts).Connect(*this, &PhysicsWorld::Step);
    // Adds up the frames since the last step, which `Track` needs to judge how far a body may have
    // come.
    runtime.On(Stage::LateFrame).Connect(*this, [this] { secondsMoved_ += Time::Delta(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    // Ids only grow, so appending keeps the list in the order that `ContactFinder` searches by. A
    // collider enabled again gets a new id, and so counts as new.
    colliders_.push_back(
        {.id = ++lastId_, .collider = collider, .body = collider.Object().GetInAncestors<RigidBody>()});
}

void PhysicsWorld::Remove(const Collider& collider) {
    for (TrackedCollider& tracked : colliders_) {
        // Only marked, because a callback may get here while `Step` is still delivering events
        // that point into the list. The next step erases it.
        if (tracked.collider.Get() == &collider) tracked.collider = nullptr;
    }
}

// The next step takes the new place as it is, without touching what lies between.
void PhysicsWorld::ForgetPath(const RigidBody& body) {
    for (TrackedCollider& tracked : colliders_) {
        if (tracked.body.Get() == &body) tracked.hasPath = false;
    }
}

void PhysicsWorld::Step() {
    std::erase_if(colliders_, [](const TrackedCollider& tracked) { return !tracked.collider; });
    for (TrackedCollider& tracked : colliders_) Track(tracked);
    secondsMoved_ = 0.0f;
    for (const ContactEvent& event : contacts_.Update(colliders_)) Deliver(event);
    Simulate();
}

void PhysicsWorld::Track(TrackedCollider& tracked) const {
    const Volume volume = tracked.collider->WorldVolume();
    // The step after a move counts as a change too: the box shrinks back, and the way is used up.
    tracked.changed = !tracked.hasPath || volume != tracked.volume || tracked.travel != Vec3(0.0f);
    if (!tracked.changed) return;

    tracked.travel = Vec3(0.0f);
    if (tracked.hasPath && tracked.body) {
        const Vec3 travel = volume.center - tracked.volume.center;
        // At a top speed of 10, with 0.02 seconds moved and a step of 0.02, up to 0.4 units count
        // as travel. A longer jump is taken as a change of place, with nothing met on the way.
        if (glm::length(travel) <= tracked.body->topSpeed * (secondsMoved_ + Time::kPhysicsStep))
            tracked.travel = travel;
    }
    // No frame may have passed since the last step, so the divisor is at least one step.
    tracked.velocity = tracked.travel / std::max(secondsMoved_, Time::kPhysicsStep);
    tracked.volume = volume;
    tracked.hasPath = true;
    const Vec3 reach = volume.Reach() + kContactGap;
    // The box covers the whole way: after a travel of 3 along x, `low` reaches 3 further back and
    // `high` stays.
    tracked.low = volume.center - reach - glm::max(tracked.travel, 0.0f);
    tracked.high = volume.center + reach - glm::min(tracked.travel, 0.0f);
}

void PhysicsWorld::Deliver(const ContactEvent& event) {
    const TrackedCollider& first = *event.first;
    const TrackedCollider& second = *event.second;
    // An earlier event of this step may have led to the removal of either one.
    if (!first.collider || !second.collider) return;
    const bool trigger = first.collider->isTrigger || second.collider->isTrigger;
    const ContactCallback callback = CallbackFor(event.kind, trigger);
    if (!callback) return;
    if (!trigger && event.kind == ContactEvent::Kind::Enter) {
        WakeIfHit(first, second);
        WakeIfHit(second, first);
    }

    // Both sides hear of it, even if the first to hear disables a collider.
    SceneObject& firstObject = first.collider->Object();
    // Both are fetched before anything is sent, as a callback may clear the collider's reference.
    SceneObject& secondObject = second.collider->Object();
    Send(callback, firstObject, first.body, {secondObject, event.touch.point, -event.touch.direction});
    Send(callback, secondObject, second.body, {firstObject, event.touch.point, event.touch.direction});
}

void PhysicsWorld::Simulate() {
    const bool anyAwake =
        std::ranges::any_of(bodies_, [](const Ref<RigidBody>& body) { return body->IsMovingFreely(); });
    // With nobody awake, Bullet's world goes with all its copies, and is built anew when a body
    // wakes.
    if (!anyAwake) return dynamics_.reset();
    if (!dynamics_) dynamics_ = std::make_unique<Dynamics>();
    dynamics_->Step(bodies_, colliders_);
}

}  // namespace Engine
