#pragma once

#include "engine/physics/volume.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// A shape that follows its object, scale included, and reports what it touches to the components of that object
/// and of its body's. Two colliders notice each other only if at least one belongs to a `RigidBody`: the
/// nearest on its object or above it when the collider is enabled.
///
/// If either is a trigger they pass through each other and get `OnTriggerEnter`, `Stay` and `Exit`; otherwise
/// they get `OnCollisionEnter` and `Exit`. Disabling, hiding or destroying a collider ends its contacts at
/// once and without an exit; enabled again, it enters afresh.
class Collider : public Component {
public:
    Vec3 center{0.0f};  ///< In the object's space.
    bool isTrigger = false;

    Volume WorldVolume() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Sets the size of `volume` for an object of that world scale.
    virtual void Measure(Vec3 scale, Volume& volume) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

private:
    void Measure(Vec3 scale, Volume& volume) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    void Measure(Vec3 scale, Volume& volume) const override;
};

/// Upright in its object's space.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  ///< From tip to tip.

private:
    void Measure(Vec3 scale, Volume& volume) const override;
};

}  // namespace Engine
