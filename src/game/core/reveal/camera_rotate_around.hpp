#pragma once

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Lets a finger swing the camera on its object round the revealed car. Angles are degrees.
class CameraRotateAround : public Component {
public:
    Ref<SceneObject> cameraTargetObject;
    bool canRotate = false;
    float rotateSpeed = 1;
    float distance = 10;
    float SmoothSpeed = 2;  ///< How quickly a swing dies away.
    float yMinLimit = -90;  ///< Of the pitch.
    float yMaxLimit = 90;

    /// Starts the orbit from the way the camera faces now.
    void InitCameraRotate();
    static float ClampAngle(float angle, float min, float max);

    void OnLateFrame() override;

private:
    float rotationYAxis_ = 0;
    float rotationXAxis_ = 0;
    Vec2 velocity_{0};  ///< Of the yaw and the pitch, in a sixtieth of a second.
};

}  // namespace Game
