#pragma once

#include <string>
#include <vector>

#include "game/core/reveal/blinking_car.hpp"

namespace Engine {
class MeshView;
class ParticleEmitter;
class Spline;
class SplineFollower;
}  // namespace Engine

namespace Game {

class AvatarController;

/// A car that a run can win. It faces its object's +z. When it is revealed it takes over the runner's wheel and
/// camera and brings them in through the driver's door.
class Car : public BlinkingCar {
public:
    std::string carName;
    float acceleration = 0;
    float speed = 0;
    float percentage = 0;  ///< Of players said to own it.

    Ref<SceneObject> carParent;  ///< The whole car.
    Vec3 displayRotation{0};     ///< The local angles at which it stands in its box.
    std::vector<Ref<MeshView>> paintables;
    Ref<SceneObject> tyre1, tyre2;
    Ref<ParticleEmitter> wheelSmoke;

    Ref<SceneObject> driverDoor, driverSeat;
    Vec3 targetDoorRotation{0};
    Vec3 seatLastPosition{0};
    /// The pose and scale in which the runner's wheel locks in, and the pose of the camera then.
    Ref<SceneObject> wheelTargetTransform, driverEye;
    /// The wheel's way in. Its triggers must call `CarDoorOpen`, then `LockWheelIn`.
    Ref<Spline> splineComputer;
    Ref<SceneObject> initialSplinePoint;  ///< Turned as the wheel is at the start of that way.
    Ref<SceneObject> waitingPoint;        ///< Where the wheel rolls out to while the box opens.
    float followSpeed = 4;

    /// A paint id: a colour, a coating, or `kNoPaint`.
    void PaintCar(int paintIndex);

    // The drive-in, step by step. It ends with `GameManager::GameEnded`, unless it is skipped.
    void InitializeCar(AvatarController& avatarRef);
    void SetCameraPosition();
    void GoSplineInitialPosition();
    void AddFollowerAndStart();
    void CarDoorOpen();
    void LockWheelIn();
    void CloseDriverDoor();
    void InsideTheCar();
    /// Goes straight to the level end. Does nothing once the wheel has locked in, or a second time.
    void SkipAnimation();
    void LateSkipAll();

    /// Starts the blinking of the sell-or-keep screen.
    void StartRotate() { blinkEnabled = true; }

    /// Turns to face the exit, then leaves.
    void RotateToInitial();
    void LeavePodium();
    void RotateTyres();
    void RotateTyresRace();
    /// Stops the racing tyres of every car.
    void StopRotateTyres();

    void OnStart() override;

private:
    enum class DriveIn { UnderWay, LockedIn, Skipped };

    void StopFollower();
    bool HasLamps() const override;

    Ref<SceneObject> cameraReference_, wheelAndCameraContainer_, cameraLastPos_;
    Ref<SplineFollower> follower_;
    Vec3 initialRotation_{0};
    Vec3 initialDoorRotation_{0};
    DriveIn driveIn_ = DriveIn::UnderWay;
    bool dvrAutoSkip_ = false;
};

}  // namespace Game
