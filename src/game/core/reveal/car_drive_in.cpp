// How the runner's wheel and camera get from the finish line to the driver's seat.

#include "engine/animation/spline.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/reveal/car.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

// Hands the runner's wheel and camera over to this car and schedules the drive to the seat.
// Without auto-skip the approach starts after 1.5 seconds and the skip button is on; with it the
// button is off, and the approach starts at once or after 2.8 seconds.
void Car::InitializeCar(AvatarController& avatarRef) {
    dvrAutoSkip_ = DVR::CINEMATIC_AUTOSKIP();
    Hub().enabledGarageCar = this;
    // Read while the door is still closed, because CloseDriverDoor and LateSkipAll both turn the
    // door back to this angle.
    initialDoorRotation_ = driverDoor->LocalEuler();
    initialRotation_ = carParent->LocalEuler();
    carParent->SetLocalEuler(displayRotation);
    followSpeed = 5;

    cameraReference_ = avatarRef.cameraReference;
    wheelAndCameraContainer_ = avatarRef.wheelAndCamera;
    cameraLastPos_ = avatarRef.cameraLastPosition;
    wheelAndCameraContainer_->SetParent(carParent.Get());
    // No two cars seat their driver alike.
    cameraLastPos_->SetLocalPosition(wheelTargetTransform->ToLocal(driverEye->Position()));
    // Position and rotation are stored relative to the wheel target, so the camera meets the
    // driver's eye once the container has taken the target's pose.
    cameraLastPos_->SetLocalRotation(glm::inverse(wheelTargetTransform->Rotation()) * driverEye->Rotation());
    SetCameraPosition();

    const auto approach = [this] { GoSplineInitialPosition(); };
    if (!dvrAutoSkip_) {
        Hub().uiManager->EnableSkipButton();
        Tweens::DelayedCall(*this, 1.5f, approach);
        return;
    }
    Hub().uiManager->DisableSkipButton();
    if (DVR::ENABLE_EOL_COLLECTING()) return approach();
    Tweens::DelayedCall(*this, 2.8f, approach);
}

void Car::SetCameraPosition() {
    Tweens::MoveLocal(*cameraReference_, cameraLastPos_->LocalPosition(), 1);
    Tweens::RotateLocal(*cameraReference_, cameraLastPos_->LocalEuler(), 1);
    Tweens::Scale(*wheelAndCameraContainer_, wheelTargetTransform->LocalScale(), 1);
    Tweens::Move(*wheelAndCameraContainer_, waitingPoint->Position(), 1);
    Tweens::Rotate(*wheelAndCameraContainer_, waitingPoint->Euler(), 1);
}

void Car::GoSplineInitialPosition() {
    // A skip during the wait has already changed driveIn_, so a delayed call that still fires must
    // not pull the rig back to the spline.
    if (driveIn_ != DriveIn::UnderWay) return;
    SceneObject& rig = *wheelAndCameraContainer_;
    Tweens::Move(rig, splineComputer->PoseAt(0).position, 2).WithEase(Ease::InSine);
    // Both tweens last 2 seconds, so the end of this one also marks the arrival at the spline's
    // start.
    Tweens::Rotate(rig, initialSplinePoint->Euler(), 2).WithEase(Ease::InSine).OnComplete(*this, [this] {
        AddFollowerAndStart();
    });
    if (dvrAutoSkip_) Hub().uiManager->ForcedSkipAnimation();
}

void Car::AddFollowerAndStart() {
    // The approach and LateSkipAll can both get here. The early return avoids a second follower
    // and leaves a stopped one stopped.
    if (wheelAndCameraContainer_->Get<SplineFollower>()) return;
    follower_ = wheelAndCameraContainer_->Add<SplineFollower>();
    follower_->spline = splineComputer;
    follower_->speed = followSpeed;
}

void Car::StopFollower() {
    if (!follower_) return;
    follower_->speed = 0;
    follower_->SetEnabled(false);
}

void Car::CarDoorOpen() {
    Tweens::RotateLocal(*driverDoor, targetDoorRotation, 1);
    Tweens::MoveLocal(*driverSeat, seatLastPosition, 1);
}

void Car::LockWheelIn() {
    // The follower has to stop first, or it would go on moving the rig along the spline against
    // the tweens below.
    StopFollower();
    SceneObject& rig = *wheelAndCameraContainer_;
    Tweens::Rotate(rig, wheelTargetTransform->Euler(), 1).WithEase(Ease::InSine);
    Tweens::Move(rig, wheelTargetTransform->Position(), 1).WithEase(Ease::InSine).OnComplete(*this, [this] {
        CloseDriverDoor();
    });
}

void Car::CloseDriverDoor() {
    // A skip completes the move that calls this, and must not end the level a second time.
    if (driveIn_ != DriveIn::UnderWay) return;
    // From here SkipAnimation returns at once, so a late skip can't interrupt the closing door.
    driveIn_ = DriveIn::LockedIn;
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Heavy);
    Hub().uiManager->DisableSkipButton();
    Tweens::RotateLocal(*driverDoor, initialDoorRotation_, 0.5f).WithEase(Ease::InSine).OnComplete(*this, [this] {
        InsideTheCar();
    });
}

void Car::InsideTheCar() { Hub().GameEnded(); }

void Car::SkipAnimation() {
    if (driveIn_ != DriveIn::UnderWay) return;
    driveIn_ = DriveIn::Skipped;
    Tweens::PauseAll();
    StopFollower();
    Hub().uiManager->LateActivateBlackOut();
    // Scheduled after PauseAll, so this delay isn't caught by that pause.
    Tweens::DelayedCall(*this, 0.4f, [this] { LateSkipAll(); });
    driverSeat->SetLocalPosition(seatLastPosition);
}

void Car::LateSkipAll() {
    // Completing the tweens also runs their callbacks. With driveIn_ at Skipped, CloseDriverDoor
    // returns early and InsideTheCar isn't reached through it.
    Tweens::CompleteAll();
    Tweens::ResumeAll();
    AddFollowerAndStart();
    StopFollower();
    // Completed tweens may leave the rig at the waiting point or the spline's start, depending on
    // when the skip came, so the final pose is set outright.
    wheelAndCameraContainer_->SetPosition(wheelTargetTransform->Position());
    wheelAndCameraContainer_->SetRotation(wheelTargetTransform->Rotation());
    driverDoor->SetLocalEuler(initialDoorRotation_);
}

}  // namespace Game
