#pragma once

#include "engine/animation/animator.hpp"
#include "engine/navigation/navigation_agent.hpp"
#include "engine/particles/particle_emitter.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/joystick.hpp"
#include "game/prelude.hpp"

namespace Game {

class CamFollower;

/// The figure that the player steers through the showroom, on foot or on the segway. Speeds are units a second.
/// The riders and the animators are wired only when the hall is first shown.
class CharMovement : public Component {
public:
    Ref<SceneObject> characterCamera;  ///< Carries the `CamFollower`.
    Ref<Joystick> variableJoystick;
    Ref<WidgetGroup> joystickCanvasGroup;
    Ref<NavigationAgent> agent;
    Ref<Collider> playerCollider;
    Ref<SceneObject> defaultPosObject;  ///< Where it waits while the walk is off.

    float DefaultRunSpeed = 0;
    float ExtraSpeed = 0;  ///< On the segway.
    float rotSpeed = 0;    ///< The share of the remaining turn that it would make in a second.

    Ref<SceneObject> femaleObject, maleObject;
    Ref<Animator> femaleAnimator, maleAnimator;

    Ref<SceneObject> Segway;  ///< Carries the trigger of its area.
    Ref<SceneObject> segwayFemaleModel, segwayMaleModel;
    Ref<SceneObject> segwayRewardCanvas;
    Ref<SceneObject> ShowRoomContainer;  ///< The parked segway's parent.
    Ref<ParticleEmitter> RidingParticle;

    bool movementEnabled = false;
    bool IsMoving = false;
    bool ridingSegway = false;  ///< Until the next fresh entry.
    float RunSpeed = 0;
    float charInitialSpeed = 0;
    Vec3 direction{0};  ///< Of unit length, or zero.
    Vec3 defaultCharPosition{0};
    Vec3 defaultSegwayPosition{0}, defaultSegwayRotation{0};
    Ref<Animator> animator;
    Ref<CamFollower> camFollowerReference;

    /// Starts the walk: afresh from the door and on foot when `fromMain`, otherwise from where it last stood.
    void EnableCharMovement(bool fromMain);
    void DisableCharMovement();
    /// Chooses where the next resumed walk begins.
    void ResumeAt(Vec3 position) { resumePosition_ = position; }

    // These two also save the choice.
    void ActivateMaleModel() { ChooseGender(false); }
    void ActivateFemaleModel() { ChooseGender(true); }

    /// The reward of the segway's area.
    void RewardedSegway();
    void RideSegway();
    void LeanOnSegway();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ChooseGender(bool female);
    void ShowModel();
    void ParkSegway();
    void JumpTo(Vec3 position);
    void SetControlsShown(bool shown);

    Vec3 resumePosition_{0};
};

}  // namespace Game
