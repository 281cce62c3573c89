/*
 * Runs one Bullet step for the bodies that are awake and writes their pose, velocity and spin back
 * to the components. `World::Step` first brings a `Copy` of each awake body up to date, then
 * copies the solid colliders near them as scenery, drops the copies nobody asked for, simulates
 * and reads back. Bodies must come before scenery, because the search for scenery starts from
 * their parts. Copies live on between steps, by the address of their component, and are rebuilt
 * only when their parts, sizes or mass change.
 */
#include "engine/physics/dynamics.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {
namespace {

constexpr float kSpinDamping = 0.1f;
constexpr float kRestingSpeed = 0.1f;
constexpr float kRestingSpin = 10.0f;
constexpr float kSecondsToFallAsleep = 0.5f;
constexpr float kBottomOfTheWorld = -200.0f;
constexpr float kSceneryReach = 2.0f;  ///< Further than a body goes in one step.
constexpr int kPoolSize = 128;         ///< Bullet's default takes megabytes; it falls back on the heap beyond this.

using Parts = std::vector<const TrackedCollider*>;

// A collider that was removed during this step is still in the list, with a null reference.
bool IsSolid(const TrackedCollider& tracked) { return tracked.collider && !tracked.collider->isTrigger; }

bool IsAwake(const Ref<RigidBody>& body) { return body && body->IsMovingFreely(); }

btTransform PoseOf(const Volume& volume) { return ToBullet(volume.center, volume.rotation); }
btTransform PoseOf(const SceneObject& object) { return ToBullet(object.Position(), object.Rotation()); }

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    // A radius above 0 means a capsule, any other a box. A flat box still gets half a
    // `kContactGap` or more on each side of its middle, as its half size is raised to that gap.
    if (volume.radius <= 0.0f) return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.halfSize, kContactGap)));
    // Bullet wants the distance between the centres of the caps: a radius of 0.5 and a half size
    // of 0.5 give 1, for a capsule 2 high. At 0 it is a sphere.
    return std::make_unique<btCapsuleShape>(volume.radius, 2.0f * volume.halfSize.y);
}

/// Tells shapes apart, so that a copy is made anew when a collider is switched or resized.
using Signature = std::vector<std::pair<std::uint64_t, Vec4>>;

Signature SignatureOf(const Parts& parts) {
    Signature signature;
    for (const TrackedCollider* part : parts)
        signature.emplace_back(part->id, Vec4(part->volume.halfSize, part->volume.radius));
    return signature;
}

/// Some colliders as one body in Bullet's world, for as long as this lives. Without mass it is scenery.
class Copy {
public:
    Copy(btDynamicsWorld& world, const Parts& parts, const btTransform& pose, float mass)
        : signature(SignatureOf(parts)), mass(mass), world_(world) {
        for (const TrackedCollider* part : parts) {
            shapes_.push_back(MakeShape(part->volume));
            // Children are placed relative to the body: with no rotation, a part at x = 6 of a
            // body at x = 5 goes to x = 1. The volume is read anew because `pose` is current too,
            // and a contact callback may have moved the object since it was tracked.
            compound_.addChildShape(pose.inverseTimes(PoseOf(part->collider->WorldVolume())), shapes_.back().get());
        }
        // Stands as it is for a body with mass but no solid parts, which has no shape to work the
        // inertia out from.
        btVector3 inertia(mass, mass, mass);
        if (mass > 0.0f && !parts.empty()) compound_.calculateLocalInertia(mass, inertia);
        btCollisionShape* shape = parts.empty() ? static_cast<btCollisionShape*>(&nothing_) : &compound_;
        // There is no motion state, so poses are set on the body and read from it directly.
        body_.emplace(mass, nullptr, shape, inertia);
        body_->setCenterOfMassTransform(pose);
        // Bullet doesn't move a kinematic object, but lets its motion push others.
        if (mass <= 0.0f) body_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setActivationState(DISABLE_DEACTIVATION);  // the components decide what sleeps
        world_.addRigidBody(&*body_);
    }
    // Bullet's world keeps the address of `body_`, so a copy must stay where it was made.
    Copy(const Copy&) = delete;
    ~Copy() { world_.removeRigidBody(&*body_); }

    btRigidBody& Body() { return *body_; }

    const Signature signature;
    const float mass;
    // Cleared at the start of each step and set by `CopyOf`; what is still unneeded after that is
    // dropped.
    bool needed = true;
    float secondsAtRest = 0.0f;

private:
    btDynamicsWorld& world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    btCompoundShape compound_{false};
    btEmptyShape nothing_;
    // Declared last so that it is destroyed first, before the shapes it points to.
    std::optional<btRigidBody> body_;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

// The object's position serves as the centre of mass, so the pose goes back without an offset.
// Spin is in degrees on the component and in radians in Bullet.
void ReadBack(Copy& copy, RigidBody& body) {
    const btTransform& pose = copy.Body().getWorldTransform();
    body.Object().SetPosition(FromBullet(pose.getOrigin())).SetRotation(FromBullet(pose.getRotation()));
    body.velocity = FromBullet(copy.Body().getLinearVelocity());
    body.spin = glm::degrees(FromBullet(copy.Body().getAngularVelocity()));

    const bool resting = glm::length(body.velocity) < kRestingSpeed && glm::length(body.spin) < kRestingSpin;
    // Rest has to be unbroken: a single step above either limit starts the count again, so a body
    // at the top of its flight doesn't fall asleep there.
    copy.secondsAtRest = resting ? copy.secondsAtRest + Time::kPhysicsStep : 0.0f;
    // A body that drops below the bottom of the world is put to sleep however fast it falls, or it
    // would be simulated for ever.
    if (copy.secondsAtRest >= kSecondsToFallAsleep || pose.getOrigin().y() < kBottomOfTheWorld) {
        body.asleep = true;
        body.velocity = body.spin = Vec3(0.0f);
    }
}

}  // namespace

class Dynamics::World {
public:
    void Step(const std::vector<Ref<RigidBody>>& bodies, const TrackedColliders& colliders) {
        for (auto& [owner, copy] : copies_) copy->needed = false;

        Parts moving;
        std::vector<std::pair<Copy*, RigidBody*>> awake;
        for (const Ref<RigidBody>& body : bodies) {
            if (IsAwake(body)) awake.emplace_back(&CopyBody(*body, colliders, moving), body.Get());
        }
        for (const TrackedCollider& tracked : colliders) {
            // Includes the colliders of bodies that aren't awake, so that moving bodies can land
            // on them.
            if (IsSolid(tracked) && !IsAwake(tracked.body) && IsNearAny(tracked, moving)) CopyScenery(tracked);
        }
        // Before the simulation, or bodies would still hit colliders that are gone, switched off
        // or now triggers.
        std::erase_if(copies_, [](const auto& entry) { return !entry.second->needed; });

        // With 0 sub-steps Bullet takes a single step of just this length, and stores up no time
        // between calls.
        world_.stepSimulation(Time::kPhysicsStep, 0);
        for (const auto& [copy, body] : awake) ReadBack(*copy, *body);
    }

private:
    static bool IsNearAny(const TrackedCollider& tracked, const Parts& others) {
        return std::ranges::any_of(others,
                                   [&](const TrackedCollider* other) { return tracked.IsNear(*other, kSceneryReach); });
    }

    Copy& CopyOf(const Component& owner, const Parts& parts, const btTransform& pose, float mass) {
        std::unique_ptr<Copy>& copy = copies_[&owner];
        // A new owner finds a null entry here and gets its first copy. Otherwise the old one is
        // kept, along with its time at rest.
        if (!copy || copy->signature != SignatureOf(parts) || copy->mass != mass) {
            copy = std::make_unique<Copy>(world_, parts, pose, mass);
        }
        copy->needed = true;
        // Set on every step, kept copy or not, so that whatever the game did to the object wins
        // over Bullet's last result.
        copy->Body().setCenterOfMassTransform(pose);
        return *copy;
    }

    Copy& CopyBody(const RigidBody& body, const TrackedColliders& colliders, Parts& moving) {
        Parts parts;
        for (const TrackedCollider& tracked : colliders) {
            if (tracked.body.Get() == &body && IsSolid(tracked)) parts.push_back(&tracked);
        }
        moving.insert(moving.end(), parts.begin(), parts.end());

        Copy& copy = CopyOf(body, parts, PoseOf(body.Object()), body.mass);
        // Has to follow `CopyOf`: adding a body to Bullet's world gives it the world's own
        // gravity, which this replaces.
        copy.Body().setGravity(ToBullet(-kUp * body.gravity));
        copy.Body().setFriction(body.friction);
        copy.Body().setRestitution(body.bounciness);
        copy.Body().setDamping(0.0f, kSpinDamping);
        copy.Body().setLinearVelocity(ToBullet(body.velocity));
        copy.Body().setAngularVelocity(ToBullet(glm::radians(body.spin)));
        return copy;
    }

    void CopyScenery(const TrackedCollider& tracked) {
        const Volume volume = tracked.collider->WorldVolume();
        Copy& copy = CopyOf(*tracked.collider, {&tracked}, PoseOf(volume), 0.0f);
        // Bullet multiplies those of both sides, so the body's own count as they stand.
        copy.Body().setFriction(1.0f);
        copy.Body().setRestitution(1.0f);
        // Bullet works out how hard scenery pushes from where it was a step ago.
        const Volume before = volume.MovedBy(-tracked.velocity * Time::kPhysicsStep);
        // At 3 units a second and a step of, say, 0.02 seconds, that is 0.06 units back. It comes
        // after `CopyOf`, because setting the pose there writes this transform as well.
        copy.Body().setInterpolationWorldTransform(PoseOf(before));
    }

    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    // Declared after `world_` so that it is destroyed first, since each copy takes its body out of
    // that world.
    std::map<const Component*, std::unique_ptr<Copy>> copies_;
};

Dynamics::Dynamics() : world_(std::make_unique<World>()) {}
// Defined here because `World` is complete only in this file, and the `unique_ptr` needs that to
// delete it.
Dynamics::~Dynamics() = default;

void Dynamics::Step(const std::vector<Ref<RigidBody>>& bodies, const TrackedColliders& colliders) {
    world_->Step(bodies, colliders);
}

}  // namespace Engine
