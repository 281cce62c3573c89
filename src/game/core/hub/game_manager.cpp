/*
 * Starts the game once, switches between levels and the showroom, and chooses the backdrop.
 * `OnCreate` claims `instance`, on which `Hub()` relies, and `OnStart` then sets up the other
 * managers in a fixed order: money and upgrades before the first level loads, missions and the
 * diorama after it. Later calls pass control on to those managers, while the connection check runs
 * by itself on physics steps.
 */
#include "game/core/hub/game_manager.hpp"

#include "engine/core/network.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/environment.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/ui/free_rewards/daily_reward_controller.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/upgrades/upgrade_controller.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Game {

void GameManager::OnCreate() {
    Service<Screen>().targetFrameRate = 60;
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
}

void GameManager::OnStart() {
    // A second manager, whose object `OnCreate` destroyed, must not start the game again.
    if (instance.Get() != this) return;
    economyManager->GiveInitialMoney();
    upgradeController->InitializeUpgradeController();
    hapticManager->InitializeHapticFeedback();
    LoadNextLevel(true);
    Environment::Current().shadows = DVR::SHADOWS_ENABLE();
    blockNotConnectedUser_ = DVR::BLOCK_NO_CONNECTION();
    // The level chooses its backdrop when it starts.
    ShowBackdrop(nullptr);
    dailyMissionManager->Initialize();
    InitializeDiorama();
    InitializeTimeRace();

    StartRoutine(ReportSessionTime());
    CheckRetention();
    dailyRewardController->Initialize();
}

void GameManager::OnPhysicsStep() {
    // The timer advances only while blocking is on, as the `||` otherwise stops before the
    // addition.
    if (!blockNotConnectedUser_ || (checkConnectionCounter_ += Time::Delta()) < checkConnectionTime) return;
    NoConnectionPanel->SetActive(!Service<Network>().IsReachable());
    checkConnectionCounter_ = 0;
}

void GameManager::OnPause(bool paused) {
    // Stamped on pausing alone; a call with false leaves the saved time as it was.
    if (paused) Saved::StampNow("SavedRetentionDate");
}

void GameManager::LoadNextLevel(bool fromStart) {
    // Panels are closed first, so that this doesn't shut one that the level manager opens while
    // loading.
    uiManager->DisableAllPanels();
    fromStart ? levelManager->LoadFromStart() : levelManager->LoadNextLevel();
    showroomCharReference->DisableCharMovement();
}

void GameManager::LoadNextLevel() {
    levelManager->LoadNextLevel();
    uiManager->EnableTutorialItem();
}

void GameManager::GameEnded() {
    uiManager->StartBlackOut();
    soundManager->Stop_BGMusic();
}

void GameManager::EnableShowroomCharacter() {
    showroomController->showroomCamera->SetActive(false);
    showroomCharReference->EnableCharMovement(false);
}

void GameManager::PayOut(float amount) {
    uiManager->FlashMoneyCounter();
    economyManager->EarnMoney(amount);
    uiManager->BurstMoney();
}

void GameManager::SetBackground() {
    // Until the remote configuration is ready, the clouds are shown and the variable isn't read.
    if (!Ostrand::Config::Initialized()) return ShowBackdrop(clouds);
    const int count = static_cast<int>(backgroundList.size());
    const int choice =
        InRange("ENABLE_NEW_BACKGROUNDS", DVR::ENABLE_NEW_BACKGROUNDS(), {.min = 0, .max = count, .fallback = 0});
    // Choice 0 keeps the clouds, 1 takes `backgroundList[0]`, and `count` takes the last, so
    // `choice - 1` stays inside the list.
    ShowBackdrop(choice == 0 ? clouds : backgroundList[choice - 1]);
}

// Switches each backdrop by comparing it with the chosen one, so null hides them all.
void GameManager::ShowBackdrop(const Ref<SceneObject>& backdrop) {
    clouds->SetActive(clouds == backdrop);
    for (const auto& other : backgroundList) other->SetActive(other == backdrop);
}

}  // namespace Game
