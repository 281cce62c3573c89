/*
 * Prepares a level when it starts and works its closing camera. At the start, the economy row is
 * taken over first, the gates are filled from it, and only then is the level announced as ready.
 * At the end, the camera is switched on with an orbit, which the reset stops before it glides
 * back.
 */
#include "game/core/levels/level.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/reveal/camera_rotate_around.hpp"
#include "game/core/reveal/level_end_controller.hpp"

namespace Game {

void Level::OnStart() {
    gateParentObject = gateList.at(0)->Parent();
    sellKeepCameraTransform->SetActive(false);
    // This must come before `InitializeGateValues`, which reads the fields that it sets.
    UseEconomy(Hub().levelEconomy->GetNextEconomyItem(), CarValueMultiplier());
    if (!testLevel) InitializeGateValues();
    Hub().newLevelReady = true;
    sellKeepCameraTransform->SetPosition(campos).SetLocalEuler(eulerAngles);
    backgroundAvailable ? Hub().SetBackground() : Hub().DisableAllBG();
}

void Level::EnableSellKeepCamera() {
    SceneObject& camera = *sellKeepCameraTransform;
    camera.SetActive(true);
    // The orbit component is added once and then initialised again each time the camera is
    // enabled.
    if (!camera.Get<CameraRotateAround>()) camera.Add<CameraRotateAround>();
    camera.Get<CameraRotateAround>()->InitCameraRotate();
}

void Level::DisableSellAndKeepCamera() {
    Log::Info("The sell-or-keep camera is off");
    sellKeepCameraTransform->SetActive(false);
}

void Level::ResetCameraToInitialPosition() {
    constexpr float kSeconds = 0.8f;
    campos = levelEndController->cameraDefaultPosition->Position();
    eulerAngles = levelEndController->cameraDefaultPosition->Euler();
    SceneObject& camera = *sellKeepCameraTransform;
    // The orbit stops first, so that it and the two tweens do not both drive the camera.
    if (auto* orbit = camera.Get<CameraRotateAround>()) orbit->canRotate = false;
    Tweens::Move(camera, campos, kSeconds).WithEase(Ease::OutSine);
    Tweens::Rotate(camera, eulerAngles, kSeconds).WithEase(Ease::OutSine);
}

}  // namespace Game
