#pragma once

#include "engine/animation/spline.hpp"
#include "game/core/runner/input_handler.hpp"

namespace Game {

/// What rides the road under a finger: it follows the road, drifts sideways between two limits and tilts a wheel.
/// It must run after the `InputHandler` and before its follower.
class RoadRider : public Component {
public:
    /// Finger movement is measured as on a phone this many inches wide, whatever the size of the window.
    static constexpr float kScreenInches = 2.5f;
    /// Steering is tuned for frames of this many seconds, and feels the same at any other rate.
    static constexpr float kTunedFrame = 1.0f / 60;

    Ref<SplineFollower> follower;
    Ref<SceneObject> rotatingObject;  ///< Tilts about its z axis. Optional.
    float movementSpeed = 0;          ///< Units a second.
    float sideMovementSpeed = 200;    ///< Units a second, for an inch of finger movement in each frame.
    float rotateSpeed = 4;            ///< Both how far and how quickly the wheel tilts.
    float leftBorder = -3;
    float rightBorder = 3;
    bool movementLocked = false;

    void SetOffsetValues(float leftOffset, float rightOffset);
    void ResetOffsetValues() { SetOffsetValues(leftBorder, rightBorder); }
    void ReleaseMovement();
    /// How far a drag across the whole screen would move it.
    float UnitsPerScreen() const { return kScreenInches * sideMovementSpeed * kTunedFrame; }

    void OnTouchMoved(TouchInput touch);
    void OnTouchEnded(TouchInput) { lastHorizontalMovementInput_ = 0; }

    void OnCreate() override { ResetOffsetValues(); }

protected:
    void Move();
    /// Eases the wheel towards the tilt for that many inches a frame, and ends the frame's input.
    void Tilt(float input);

    float horizontalMovementInput_ = 0;      ///< Inches since the last frame.
    float lastHorizontalMovementInput_ = 0;  ///< Inches in a tuned frame; 0 once the finger lifts.

private:
    float currentLeftBorder_ = 0;
    float currentRightBorder_ = 0;
    float tilt_ = 0;  ///< Degrees.
};

}  // namespace Game
