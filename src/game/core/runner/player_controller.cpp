/*
 * Runs one level from the first touch to the finish. OnStart connects the touch signals and
 * registers the runner with the hub, the avatar and the console; the first accepted touch then
 * calls StartRun, which sets the follower moving. OnFrame moves and tilts the runner according to
 * gameStarted, gameEnded and movementLocked. FinishOperations closes the run and hands the avatar
 * to the level end controller, so worth, model and paint must be settled by then.
 */
#include "game/core/runner/player_controller.hpp"

#include "engine/input/input.hpp"
#include "engine/particles/particle_emitter.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/interface.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/console/tavrin_console_controller.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/reveal/level_end_controller.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/meta/time_race/time_race_manager.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/tutorials/skip_it_tutorial.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/upgrades/upgrade_controller.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {

using TavrinCorvel::Analytics;

void PlayerController::OnStart() {
    speedParticle->Stop();
    warpParticle->style.looping = false;
    priceTagRenderer_ = priceTagObject->GetInTree<Picture>();
    priceTagRenderer_->color = defaultColor;
    priceTagDefaultScale_ = priceTagObject->LocalScale();

    InputHandler::OnTouchBegan.Connect(*this, &PlayerController::OnTouchBegan);
    InputHandler::OnTouchMoved.Connect(*this, &RoadRider::OnTouchMoved);
    InputHandler::OnTouchEnded.Connect(*this, &RoadRider::OnTouchEnded);
    follower->speed = 0;
    movementLocked = false;

    avatarReference->playerController = this;
    totalWorth = 0;
    UpdateValueImmidiate();
    Hub().playerControllerReference = this;
    Hub().upgradeController->UpdatePlayer();
    // Built once and left paused, because ObstaclePassed restarts the same sequence at each hit;
    // Reusable keeps it after it has played.
    shakeSequence_ = Tweens::Sequence(*this)
                         .Append(Tweens::ShakePosition(*avatarReference->cameraReference, 0.15f, 0.2f))
                         .Reusable()
                         .Pause();
    Hub().tavrinConsoleController->SetPlayerControllerReference(*this);
    Hub().adManager->EnableIdleIsTimer();
}

void PlayerController::OnFrame() {
    const bool running = gameStarted && !gameEnded;
    // A lock during the run freezes the tilt as well as the movement. Before the start and after
    // the finish Rotate still runs, so the tilt can settle.
    if (running && movementLocked) return;
    if (running) Move();
    Rotate();
}

bool PlayerController::AcceptsTouch() {
    if (SkipItTutorial::isSkipItTutorialActive) return false;
    if (Hub().uiManager->showroomTimeStarted || Hub().interIsInProgress) return false;
    // A touch on the interface belongs to that interface and must not start the run.
    return !Service<Interface>().Shows(Service<Input>().PointerPosition());
}

void PlayerController::OnTouchBegan(TouchInput) {
    // A replaced level is hidden at once, but lives to the end of its frame. After the finish a touch turns the camera
    // round the prize, and the level end's counters stay in view.
    if (!IsRunning() || gameEnded || !AcceptsTouch()) return;
    UIManager& ui = *Hub().uiManager;
    ui.FadeOutUpgradeButtons();
    // Later touches in the same run also get this far, so the flag keeps the speed and the start
    // events to the first one.
    if (!gameStarted) StartRun();
    gameStarted = true;
    ui.moneyCanvas->alpha = 0;
    ui.networthCanvas->alpha = 0;
}

void PlayerController::StartRun() {
    follower->speed = movementSpeed;
    speedParticle->Play();
    Hub().adManager->DisableIdleIsTimer();
    Analytics::GameplayStarted();
    Analytics::LevelStarted(Hub().levelManager->loopingLevelIndex + 1);
}

// Averages the input for three calls and takes it unfiltered on the fourth, so the tilt is smooth
// yet can't lag for long. If the input jumps from 0 to 1 as a cycle begins, the results are 0.5,
// 0.75, 0.875 and 1.
void PlayerController::Rotate() {
    constexpr int kSmoothedFrames = 3;
    constexpr float kEpsilonMult = 3;

    if (++inputSmoothingCount_ > kSmoothedFrames) {
        inputSmoothingCount_ = 0;
        smoothedInput_ = lastHorizontalMovementInput_;
    } else {
        smoothedInput_ = (smoothedInput_ + lastHorizontalMovementInput_) * 0.5f;
    }
    const bool still = std::abs(smoothedInput_) <= kEpsilonMult * std::numeric_limits<float>::epsilon();
    Tilt(still ? 0 : smoothedInput_);
}

void PlayerController::FinishOperations() {
    if (totalWorth >= 1'000'000) Hub().dailyMissionManager->ProgressHardMission(1, DailyMissionType::GetCarWithWorth);
    Hub().newLevelReady = false;
    follower->SetEnabled(false);
    gameEnded = true;
    speedParticle->Stop();
    follower->speed = 0;
    // Reads the avatar's model index and this runner's paint at this moment, so a later change of
    // either doesn't alter the car revealed.
    levelEndController->EnableCarByIndex(*avatarReference);
    Analytics::LevelCompleted();
    priceTagObject->SetActive(false);
    // The index counts from zero and the reported level from one, as in StartRun, so index 0 is
    // level 1.
    Hub().timeRaceManager->OnLevelCompleted(Hub().levelManager->loopingLevelIndex + 1);
    Hub().levelManager->currentLevelReference->gateParentObject->SetActive(false);
    Hub().uiManager->DisableLevelText();
    Hub().soundManager->Stop_BGMusic();
}

}  // namespace Game
