/*
 * Keeps the speeds and camera pose chosen in the console and applies them to whichever runner is
 * current. OnCreate registers the entries; a new runner arrives through
 * SetPlayerControllerReference, which gives it the stored values, and the level loads apply them
 * once more after a delay. Methods that touch the runner need that reference to be set first.
 * Clearing the game data starts here and ends in OnDestroy.
 */
#include "game/core/console/tavrin_console_controller.hpp"

#include "engine/core/runtime.hpp"
#include "engine/debug/debug_bindings.hpp"
#include "engine/render/environment.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/meta/runtime/game_save.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"

namespace Game {
namespace {

constexpr float kRetuneDelay = 0.8f;

}  // namespace

void TavrinConsoleController::OnCreate() {
    for (Bindings& group : std::array{ViewBindings(), RunnerBindings(), GameBindings()}) {
        Service<DebugBindings>().Add(*this, std::move(group));
    }
}

void TavrinConsoleController::OnStart() {
    defaultFogColor_ = Environment::Current().fogColor;
    // A copy of the material's contents, not of the reference, so that colours edited in place can
    // be undone.
    defaultSky_ = *defaultRegularLevelSkyMaterial;
}

void TavrinConsoleController::ResetToDefaultColor() const {
    *defaultRegularLevelSkyMaterial = defaultSky_;
    // Restoring the contents is not enough when another material is the current sky.
    Environment::Current().sky = defaultRegularLevelSkyMaterial;
    Environment::Current().fogColor = defaultFogColor_;
}

void TavrinConsoleController::SetPlayerControllerReference(PlayerController& player) {
    playerControllerReference_ = player;
    // Read before the stored pose is applied below, or the default would be the tuned one.
    defaultCamera_ = CurrentCameraPose();
    // Only the first runner supplies the starting values. If the speed is then set to 12, the next
    // runner gets 12 and not its own.
    if (std::exchange(firstTimeCharReference_, false)) {
        selectedCamera_ = defaultCamera_;
        selectedPlayerSpeed_ = player.movementSpeed;
        selectedSideMovementSpeed_ = player.sideMovementSpeed;
        selectedRotationSpeed_ = player.rotateSpeed;
    }
    InitPlayerPropertiesAfterLoad();
}

void TavrinConsoleController::InitPlayerPropertiesAfterLoad() {
    ApplySpeeds();
    ApplyCameraPose();
}

void TavrinConsoleController::ApplySpeeds() const {
    PlayerController& player = *playerControllerReference_;
    // A follower at rest is left so, or tuning the speed would set it off.
    if (player.follower->speed > 0) player.follower->speed = selectedPlayerSpeed_;
    player.movementSpeed = selectedPlayerSpeed_;
    player.sideMovementSpeed = selectedSideMovementSpeed_;
    player.rotateSpeed = selectedRotationSpeed_;
}

SceneObject& TavrinConsoleController::Camera() const {
    return *playerControllerReference_->avatarReference->cameraTransform;
}

TavrinConsoleController::CameraPose TavrinConsoleController::CurrentCameraPose() const {
    return {Camera().LocalPosition(), Camera().LocalEuler()};
}

void TavrinConsoleController::ApplyCameraPose() const {
    Camera().SetLocalPosition(selectedCamera_.position).SetLocalEuler(selectedCamera_.angles);
}

void TavrinConsoleController::MoveCamera(int axis, float coordinate) {
    Vec3 position = Camera().LocalPosition();
    position[axis] = coordinate;
    Camera().SetLocalPosition(position).LookAt(playerControllerReference_->avatarReference->wheelParent->Position());
    // Read back after LookAt, so that the stored pose has the new angles as well as the position.
    selectedCamera_ = CurrentCameraPose();
}

void TavrinConsoleController::ResetCamera() {
    selectedCamera_ = defaultCamera_;
    ApplyCameraPose();
}

void TavrinConsoleController::SetBannerDisabled(bool disabled) {
    Hub().adManager->bannerDisabled = disabled;
    disabled ? TavrinCorvel::Bridge().HideBanner() : TavrinCorvel::Bridge().ShowBanner();
}

void TavrinConsoleController::LoadSelectedLevel() {
    Hub().uiManager->AbandonLevelEnd();
    // Levels are picked from 1 and indexed from 0: 12 becomes 11.
    Hub().levelManager->currentLevelIndex = selectedLevel_ - 1;
    Hub().levelManager->LoadNextLevel();
    Hub().uiManager->EnableAndSetLevelText();
    Invoke(&TavrinConsoleController::InitPlayerPropertiesAfterLoad, kRetuneDelay);
}

void TavrinConsoleController::LoadSelectedBonusLevel() {
    Hub().uiManager->AbandonLevelEnd();
    Hub().levelManager->LoadBonusLevel(selectedBonusLevel_ - 1);
    Invoke(&TavrinConsoleController::InitPlayerPropertiesAfterLoad, kRetuneDelay);
}

void TavrinConsoleController::ClearGameData() {
    gameDataCleared_ = true;
    // Reset comes before Save, so that what it leaves is what gets saved. The key-value store is
    // wiped later, in OnDestroy.
    GameSave::Reset();
    GameSave::Save();
    RestartAndroid();
}

void TavrinConsoleController::RestartAndroid() { Runtime::Current().RequestRestart(); }

void TavrinConsoleController::OnDestroy() {
    // Quitting has saved clocks and dates again.
    if (gameDataCleared_) Store().DeleteAll();
}

}  // namespace Game
