// The keep road: the car drives off, appears on its podium, and the player may walk round the showroom.

#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/offers/showroom_offer_manager.hpp"
#include "game/showroom/unlock_areas/unlockable_item.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/ui/level_end/screen_fades.hpp"
#include "game/ui/level_end/won_car.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {

void UIManager::KeepButtonCliked() {
    tutorialAnimatedArrowOnKeepButton->SetActive(false);
    // Ending the game in the showroom that this keep leads into leaves it too, and the next start has no walk-around
    // offer to finish the tutorial with: it is saved as done now, and stays pending only until this showroom is left.
    if (IsKeepTutorialPending()) Store().SetInt("FirstTimeKeepTutorialCompleted", 1);
    LiveLevel().ResetCameraToInitialPosition();
    SendCarToShowroom("KeepButtonClicked");
    EnableShowroomTutorialItems();
    ShowroomEntered.Emit();
}

void UIManager::KeepAnywayRewardClicked() {
    PayWithTicketOrVideo(&AdManager::ShowRewardedKeepAnywayReward, {*this, &UIManager::KeepAnywayButtonCliked});
}

void UIManager::KeepAnywayButtonCliked() {
    // A reward may come after the player has stopped waiting for it and sold the car.
    if (!keepAnywayCanvas->interactable) return;

    unlockablePodium_->UnlockObject();
    Hub().showroomController->targetShowroomItem = unlockablePodium_->linkedShowroomItem;
    unlockablePodium_ = {};
    SendCarToShowroom("KeepAnywayButtonClicked");
    ShowroomEntered.Emit();
}

void UIManager::SendCarToShowroom(const char* eventName) {
    Hub().soundManager->Play_CarLeave();
    Hub().economyManager->KeepCar(WonWorth());
    // With its worth, not on its arrival, and the level is then behind the player: they may close the game in
    // between, at the leaderboard.
    Hub().showroomController->StoreNewCar();
    Hub().levelManager->CountLevel();
    Hub().dailyMissionManager->ProgressRunnerMission(1, DailyMissionType::KeepCar);
    Hub().dailyMissionManager->ProgressHardMission(1, DailyMissionType::KeepCar);
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    WonCar().RotateToInitial();
    DisableSellAndKeepCanvas();
    RecordCarAnalytics(eventName);
    if (DVR::ENABLE_LEADERBOARD()) return Hub().economyManager->KeepCarAndShowLeaderboard();
    Invoke(&UIManager::LateActivateKeepOperations, 1.5f);
}

void UIManager::LateActivateKeepOperations() {
    BlackIn([this] { KeepOperations(); });
}

void UIManager::KeepOperations() {
    Log::Info("<color=red>KEEP OPERATIONS</color>");
    LiveLevel().DisableSellAndKeepCamera();
    Hub().showroomController->SaveNewCarToShowroom();
}

void UIManager::EnableWalkAroundCanvas() {
    if (DVR::FORCE_SHOWROOM_AFTER_KEEPING()) return Invoke(&UIManager::ForcedWalkAround, 1);
    ScreenFades::SetShown(*walkAroundCanvas, true);
    nextLevelButton->SetInteractable(!IsKeepTutorialPending());
    tutorialAnimatedArrowOnWalkAroundButton->SetActive(IsKeepTutorialPending());
}

void UIManager::WalkAroundButtonClicked() {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    StartWalkAround("WalkAroundButtonClicked");
    Hub().soundManager->Play_BgMusic();
    CompleteKeepTutorial();
    Hub().showroomOfferManager->ShowroomEntered();
}

void UIManager::ForcedWalkAround() {
    Log::Info("<color=red>FORCING WALKAROUND</color>");
    StartWalkAround("ForcedWalkaround_AB");
    // The tutorial waits for a button that is never shown on this road, and until it ends no car can be sold.
    if (IsKeepTutorialPending()) CompleteKeepTutorial();
}

void UIManager::WalkAroundUnasked() {
    DisableWalkAroundCanvas();
    if (IsKeepTutorialPending()) CompleteKeepTutorial();
    showroomTimeStarted = true;
    Hub().adManager->StartWalkingInter();
}

void UIManager::CompleteKeepTutorial() {
    firstTimeUserEngagementCompleted_ = true;
    Store().SetInt("FirstTimeKeepTutorialCompleted", 1);
    tutorialAnimatedArrowOnWalkAroundButton->SetActive(false);
}

void UIManager::StartWalkAround(const char* eventName) {
    TavrinCorvel::Analytics::RewardedAdSuggested("Segway_Reward");
    DisableWalkAroundCanvas();
    FadeOutBlackCanvas();
    Hub().showroomCharReference->EnableCharMovement(true);

    RecordRegularAnalytics(eventName);
    showroomTimeStarted = true;
    EnableShowroomTutorialItems();
    Hub().adManager->StartWalkingInter();
}

void UIManager::DisableWalkAroundCanvas() { ScreenFades::SetShown(*walkAroundCanvas, false); }

}  // namespace Game
