/*
 * Turns finger travel into sideways drift and wheel tilt. Touches add up inches between frames,
 * Move applies the sum to the follower's offset, and Tilt then clears it. Move therefore has to
 * come first in a frame.
 */
#include "game/core/runner/road_rider.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene_object.hpp"

namespace Game {

void RoadRider::SetOffsetValues(float leftOffset, float rightOffset) {
    currentLeftBorder_ = leftOffset;
    currentRightBorder_ = rightOffset;
}

void RoadRider::ReleaseMovement() {
    horizontalMovementInput_ = 0;
    movementLocked = false;
    follower->speed = movementSpeed;
}

void RoadRider::OnTouchMoved(TouchInput touch) {
    const float realScreenInches = Service<Screen>().Size().x / TouchInput::Dpi();
    // In a window 5 inches wide, a drag of 1 inch counts as 0.5.
    const float inches = touch.DeltaInchSize().x * kScreenInches / realScreenInches;
    const float frame = Time::Delta(TimeBase::Unscaled);
    horizontalMovementInput_ += inches;
    lastHorizontalMovementInput_ = frame > 0 ? inches * kTunedFrame / frame : 0;
}

void RoadRider::Move() {
    follower->speed = movementSpeed;
    // The input is already a distance, so frame time plays no part: 0.3 inches at speed 200 shift
    // the rider by 1 unit.
    const float wanted = follower->offset.x + horizontalMovementInput_ * sideMovementSpeed * kTunedFrame;
    follower->offset.x = std::max(std::min(wanted, currentRightBorder_), currentLeftBorder_);
}

void RoadRider::Tilt(float input) {
    // Cleared before the early return, so that a rider without a wheel also starts the next frame
    // from zero.
    horizontalMovementInput_ = 0;
    if (!rotatingObject) return;
    const float target = std::clamp(input, -1.0f, 1.0f) * -180 * rotateSpeed;
    tilt_ = Lerp(tilt_, target, Clamp01(rotateSpeed * Time::Delta()));
    const Vec3 angles = rotatingObject->LocalEuler();
    rotatingObject->SetLocalEuler({angles.x, angles.y, tilt_});
}

}  // namespace Game
