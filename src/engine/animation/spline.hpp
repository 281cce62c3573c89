#pragma once

#include <functional>
#include <vector>

#include "engine/animation/spline_path.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// A path in the scene, with calls waiting along it. It moves and turns with its object; distances are
/// in the object's own units.
class Spline : public Component {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;  ///< Forward is the direction of travel; it never banks.
    };

    SplinePath path;  ///< In the object's space.

    float Length() const { return path.Length(); }
    /// In the world, `offset.x` to the right of the path and `offset.y` above it.
    Pose PoseAt(float distance, Vec2 offset = Vec2(0.0f)) const;

    /// Calls back whenever a follower reaches `distance` going forwards.
    void AddTrigger(float distance, const Owner& listener, std::function<void()> callback);

private:
    friend class SplineFollower;

    struct Trigger {
        float distance;
        Ref<const Owner> listener;
        std::function<void()> callback;
    };

    std::vector<Trigger> triggers_;  ///< By distance.
};

/// Carries its object along a spline in every frame while enabled, and stops at the ends.
class SplineFollower : public Component {
public:
    Ref<Spline> spline;
    float speed = 0.0f;     ///< Units a second.
    float distance = 0.0f;  ///< From the start of the spline.
    Vec2 offset{0.0f};      ///< To the right of the path, and above it.
    bool turnsWithPath = true;
    bool raisesTriggers = true;

    Signal<> reachedEnd;

    /// Puts the object where `distance` and `offset` say, without waiting for the next frame.
    void Place();

    void OnFrame() override;

private:
    /// False if a trigger has stopped or moved the follower.
    bool PassTriggers(float target);
};

}  // namespace Engine
