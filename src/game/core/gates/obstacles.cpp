/*
 * Moves, spins and throws the road's obstacles, and holds back their animators. `SlideBetween`
 * serves both `MoveObstacles` and the moving money gate; once started, its tweens need no work in
 * a frame method here.
 */
#include "game/core/gates/obstacles.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/runner/tags.hpp"

namespace Game {

void SlideBetween(SceneObject& part, Vec3 first, Vec3 second) {
    constexpr float kSeconds = 2;
    // The first leg runs once, from wherever the part stands. The loop starts only when that leg
    // ends, so it swings between `first` and `second` and not back to the starting place.
    Tweens::Move(part, first, kSeconds).WithEase(Ease::InOutQuad).OnComplete(part, [&part, second] {
        Tweens::Move(part, second, kSeconds).WithEase(Ease::InOutQuad).Looping(kForever, LoopMode::BackAndForth);
    });
}

void ObstacleDelay::OnStart() {
    animator->SetEnabled(false);
    Invoke(&ObstacleDelay::EnableAnimator, Random::Range(0.0f, 2.0f));
}

void ObstacleDelay::EnableAnimator() { animator->SetEnabled(true); }

void MoveObstacles::OnStart() {
    if (canMove) SlideBetween(*movingPart, target01->Position(), target02->Position());
}

void MoveObstacles::OnFrame() {
    constexpr float kDegreesPerFrame = 1;
    // At 60 frames a second this makes 60 degrees a second, a full turn in six seconds.
    if (canRotate) movingPart->Rotate(kUp * kDegreesPerFrame);
}

void ObstacleForce::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag != Tags::kRunner) return;
    Log::Info("FORCE UP");
    rigidBody->AddImpulse(kUp * 1.5f);
    rigidBody->AddImpulse(kForward * 1.8f);
}

}  // namespace Game
