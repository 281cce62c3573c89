/*
 * Turns touch movement into a decaying spin of yaw and pitch, and places the camera from those
 * angles on each late frame. InitCameraRotate must come first, once a car is enabled, as it
 * supplies the target and the starting angles.
 */
#include "game/core/reveal/camera_rotate_around.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/reveal/car.hpp"
#include "game/core/reveal/level_end_controller.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

void CameraRotateAround::InitCameraRotate() {
    canRotate = true;
    cameraTargetObject = Hub().playerControllerReference->levelEndController->enabledCar->Object();
    rotationYAxis_ = Object().Euler().y;
    rotationXAxis_ = Object().Euler().x;
    rotateSpeed = 1.5f;
    distance = 40;
    SmoothSpeed = 5;
    yMinLimit = 10;
    yMaxLimit = 45;
}

float CameraRotateAround::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CameraRotateAround::OnLateFrame() {
    if (!canRotate || !cameraTargetObject) return;
    if (const std::span<const Touch> touches = Service<Input>().Touches(); !touches.empty()) {
        Hub().uiManager->HideFreelookCanvas();
        velocity_ += touches.front().delta * (rotateSpeed * RoadRider::kTunedFrame);
    }
    // The velocity is per sixtieth of a second, so a frame of a thirtieth turns twice as far.
    const Vec2 turn = velocity_ * (Time::Delta() / RoadRider::kTunedFrame);
    rotationYAxis_ += turn.x;
    rotationXAxis_ = ClampAngle(rotationXAxis_ - turn.y, yMinLimit, yMaxLimit);

    const Quat rotation = FromEuler({rotationXAxis_, rotationYAxis_, 0});
    Object().SetRotation(rotation).SetPosition(cameraTargetObject->Position() - rotation * kForward * distance);
    // At 60 frames a second and a SmoothSpeed of 5, a twelfth of the swing goes each frame.
    // Clamp01 makes a frame longer than 0.2 seconds stop it rather than reverse it.
    velocity_ *= 1 - Clamp01(Time::Delta() * SmoothSpeed);
}

}  // namespace Game
