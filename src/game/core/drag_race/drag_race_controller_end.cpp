// From the finish line on: the outcome, the prize, and the way back to the level end.

#include "engine/particles/particle_emitter.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/drag_race/drag_car.hpp"
#include "game/core/drag_race/drag_race_controller.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/reveal/car.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

// A run worth 8000 pays 4000 for a win, or 8000 when the reward is doubled.
constexpr float kPrizeShare = 0.5f;

}  // namespace

void DragRaceController::WinCondition() {
    // Fixed at the line, so both buttons later pay from the same amount.
    winMoney = Hub().playerControllerReference->totalWorth * kPrizeShare;
    CrossFinish(winMoney);
    winParticle->Play();
    Invoke(&DragRaceController::LateActivateWinCanvas, 1);
}

void DragRaceController::LoseCondition() {
    CrossFinish(0);
    Invoke(&DragRaceController::LateActivateLoseCanvas, 1);
}

void DragRaceController::CrossFinish(float prize) {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Heavy);
    // The player may cross without having shifted, and time would then stay slowed down.
    if (playerCarReference->tutorialStarted) EndTutorial();
    rpmCanvas->SetActive(false);
    winMoneyText->SetText(MoneyFormatter::Format(prize));
    // The camera stays at the line and watches the cars go.
    dragCameraDefaultParent->SetActive(true);
    // RestCamera would also zero the local pose; here the camera just stops following the player's
    // rig.
    dragCameraReference->SetParent(dragCameraDefaultParent.Get());
    playerCarReference->FadeOutEngine();
}

void DragRaceController::ShowOutcome(const char* eventName, SceneObject& shown, SceneObject& hidden) {
    Record(eventName);
    roadSlider->SetActive(false);
    // The player's car drives on for the second between the line and this call. The opponent isn't
    // stopped here.
    selectedPlayerCar->StopRotateTyres();
    playerCarReference->StopCar();
    raceEndCanvas->SetActive(true);
    Hub().uiManager->ActivateMoneyCanvas(true);
    // An earlier race may have left the other text showing.
    hidden.SetActive(false);
    shown.SetLocalScale(0).SetActive(true);
    Tweens::Scale(shown, 1, 0.3f).WithEase(Ease::OutBounce);
}

void DragRaceController::LateActivateWinCanvas() {
    ShowOutcome("DragRaceWin", *youWinText, *youLoseText);
    // Set before the reward button appears, since PayPrize pays nothing without it.
    prizeUnclaimed_ = true;
    doubleRewardButton->SetActive(true);
    TavrinCorvel::Analytics::RewardedAdSuggested("DragRace_Double_Reward");
    // Declining is offered a second later than doubling.
    Invoke(&DragRaceController::LateActivateNoThanksButton, 1);
    Hub().dailyMissionManager->ProgressRunnerMission(1, DailyMissionType::WinDragRace);
}

void DragRaceController::LateActivateLoseCanvas() {
    ShowOutcome("DragRaceLose", *youLoseText, *youWinText);
    // There is no prize to settle after a loss, so the way on opens at once.
    nextButton->SetActive(true);
}

void DragRaceController::OnRewardButtonClick() {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    PayWithTicketOrVideo(&AdManager::ShowRewardedAdDragRaceDoubleMoney, {*this, &DragRaceController::OnRewarded});
}

void DragRaceController::OnNoThanksButtonClick() {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    PayPrize(winMoney);
}

void DragRaceController::PayPrize(float amount) {
    // A video's reward may arrive after the player has declined.
    if (!std::exchange(prizeUnclaimed_, false)) return;
    // A reward may be paid within the first second, and "no thanks" would then still appear after
    // the payment.
    CancelInvoke(&DragRaceController::LateActivateNoThanksButton);
    doubleRewardButton->SetActive(false);
    noThanksButton->SetActive(false);
    winMoneyText->SetText(MoneyFormatter::Format(amount));
    Hub().uiManager->BurstMoney();
    Hub().economyManager->EarnMoney(amount);
    Invoke(&DragRaceController::LateActivateNextButton, 1);
}

void DragRaceController::OnNextButtonClick() {
    // Puts away the result alone. The cars and the strip stay until DisableCars.
    raceEndCanvas->SetActive(false);
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    Hub().uiManager->AfterDragRaceOperations();
}

}  // namespace Game
