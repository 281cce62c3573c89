#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

/// Makes the colliders on its object and below it one moving thing. Their contacts are found along the whole
/// way it has come since the last physics step, so it misses nothing however fast it goes.
class RigidBody : public Component {
public:
    enum class Motion {
        Steered,    ///< Game code moves the object. It pushes simulated bodies, and nothing stops it.
        Simulated,  ///< Gravity, impulses and solid colliders move the object, about its origin.
    };

    explicit RigidBody(Motion motion = Motion::Steered) : motion(motion) {}

    Motion motion;
    /// Units a second. A faster move is taken for a jump to another place, and meets nothing on the way.
    float topSpeed = 300.0f;

    // For simulated bodies.
    float mass = 1.0f;
    float gravity = 9.81f;  ///< Units a second squared, downwards.
    float friction = 0.6f;
    float bounciness = 0.0f;  ///< From 0 to 1.
    Vec3 velocity{0.0f};
    Vec3 spin{0.0f};  ///< Degrees a second about the world's axes.
    /// A sleeping body stays where it is and costs nothing, until an impulse or a moving body wakes it. It falls
    /// asleep again once it has come to rest, or has dropped out of the world.
    bool asleep = true;

    bool IsMovingFreely() const { return IsRunning() && motion == Motion::Simulated && !asleep; }
    /// In the world's axes, through the origin of the object.
    void AddImpulse(Vec3 impulse);
    /// Declares the move just made a jump to another place, however short.
    void MarkTeleported();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
