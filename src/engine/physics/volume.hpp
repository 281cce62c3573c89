#pragma once

#include <optional>

#include "engine/core/math.hpp"

namespace Engine {

/// The space a collider fills, in the world: a box grown all round by `radius`. A sphere is a grown
/// point and a capsule a grown line.
struct Volume {
    Vec3 center{0.0f};
    Quat rotation = kNoRotation;
    Vec3 halfSize{0.0f};
    float radius = 0.0f;

    /// Half the size of the upright box that encloses it.
    Vec3 Reach() const;
    Volume MovedBy(Vec3 offset) const { return {center + offset, rotation, halfSize, radius}; }

    bool operator==(const Volume&) const = default;
};

/// Volumes this close together count as touching, so that a body at rest keeps its contact.
inline constexpr float kContactGap = 0.01f;

struct Impact {
    float fraction = 0.0f;  ///< How far along the motion, from 0 to 1.
    Vec3 point{0.0f};       ///< Only a guess for volumes that overlap from the start.
    Vec3 direction{0.0f};   ///< From the moving volume into the other.
};

/// Where `moving`, carried along `motion`, first touches `fixed`. With no motion it tests for an overlap.
std::optional<Impact> FirstTouch(const Volume& moving, Vec3 motion, const Volume& fixed);

}  // namespace Engine
