#pragma once

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Engine {
class Animator;
class RigidBody;
}  // namespace Engine

namespace Game {

/// Moves `part` to `first`, then to `second` and back for ever, two seconds each way.
void SlideBetween(SceneObject& part, Vec3 first, Vec3 second);

enum class ObstacleTypes { Default, SpeedBump, GroundSpikes, Cone };

/// Marks an obstacle. The runner knows one by its tag.
class RoadObstacle : public Component {};

/// Chooses the sound of a hit.
class ObstacleType : public Component {
public:
    ObstacleTypes Value = ObstacleTypes::Default;
};

/// Holds an animator back for up to two seconds, so that neighbours run out of step.
class ObstacleDelay : public Component {
public:
    Ref<Animator> animator;

    void OnStart() override;

private:
    void EnableAnimator();
};

class MoveObstacles : public Component {
public:
    Ref<SceneObject> movingPart, target01, target02;
    bool canMove = false;
    bool canRotate = false;  ///< A degree a frame, so its speed follows the frame rate.

    void OnStart() override;
    void OnFrame() override;
};

/// Throws its obstacle up and ahead when the runner hits it.
class ObstacleForce : public Component {
public:
    Ref<RigidBody> rigidBody;

    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace Game
