// A visit to the showroom: coming and going, its timer, the gender switch and the arrows for a first visitor.

#include "engine/text/numbers.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_keys.hpp"
#include "game/core/levels/level.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/offers/showroom_offer_manager.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr float kShortestReportedVisit = 0.5f;

// Needs a player controller with an avatar, unlike SwitchRunnerHands, which checks for the
// controller and only logs when there is none.
void SetRunnerCamera(bool on) { Hub().playerControllerReference->avatarReference->cameraTransform->SetActive(on); }

void SwitchRunnerHands() {
    if (!Hub().playerControllerReference) return Log::Info("Could not find player controller reference");
    Hub().playerControllerReference->avatarReference->SwitchHands();
}

}  // namespace

void UIManager::SetUpShowroomViews() {
    DisableShowroomTutorialItems();
    joystickCanvas->SetActive(false);
    customizationCanvas->SetActive(false);
    HideWalkingButtons();
    // With the switch turned off remotely neither gender button is offered, so the walker gets the
    // female model here.
    if (!DVR::ENABLE_GENDER_SWITCH()) Hub().showroomCharReference->ActivateFemaleModel();

    showroomButton->OnClick(*this, &UIManager::ShowroomButtonClicked);
    showroomExitButton->OnClick(*this, &UIManager::OnShowroomExitButtonClicked);
    selectFemaleButton->OnClick(*this, &UIManager::OnSelectFemaleButtonClicked);
    selectMaleButton->OnClick(*this, &UIManager::OnSelectMaleButtonClicked);
    viewCarButton->OnClick(*this, &UIManager::ViewCarButtonClicked);
    closeCustomizationButton->OnClick(*this, &UIManager::CloseCustomizationButtonClicked);
    sellShowroomCarButton->OnClick(*this, &UIManager::SellInteractedCar);
    sellShowroomCarDoublePriceButton->OnClick(*this, &UIManager::SellInteractedCarDoublePrice);
}

void UIManager::ShowroomButtonClicked() {
    Hub().adManager->StartWalkingInter();
    Hub().adManager->ShowInterAd("Showroom_Button_Inter");
    RecordRegularAnalytics("ShowroomButtonClicked");
    Hub().showroomController->SortShowroomCars();
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    // The cameras and panels change in the callback, behind the black. What follows here, from the
    // timer flag to the walking buttons, is done at the press.
    BlackIn([this] { SwitchToShowroomView(); });
    // From now on EnableViewCarButton takes the visit as begun and no longer calls
    // WalkAroundUnasked.
    showroomTimeStarted = true;
    EnableShowroomTutorialItems();
    Hub().soundManager->Play_BgMusic();
    DisableMainMenuButtons();
    ShowWalkingButtons();
}

// Swaps the runner's view for the showroom's while the screen is black, so the black is lifted
// only after the cameras and panels have changed. Listeners to ShowroomEntered are told last,
// after the offer manager.
void UIManager::SwitchToShowroomView() {
    DisableSellKeepCamera();
    SetRunnerCamera(false);
    DisableTutorialItem();
    DisableAllPanels();
    Hub().showroomCharReference->EnableCharMovement(true);
    DisableUpgradeCanvas();
    DisableMainMenuButtons();
    FadeOutBlackCanvas();
    Hub().showroomOfferManager->ShowroomEntered();
    ShowroomEntered.Emit();
}

// The view button, which HideWalkingButtons hides as well, is left out here: EnableViewCarButton
// shows it for a podium.
void UIManager::ShowWalkingButtons() {
    showroomExitButton->SetActive(true);
    EnableShowroomGenderSwitchButton();
}

void UIManager::HideWalkingButtons() {
    showroomExitButton->SetActive(false);
    viewCarButton->SetActive(false);
    DisableGenderSwitchButtons();
}

void UIManager::OnShowroomExitButtonClicked() {
    // The showroom of the first keep can be left while its walk-around is still offered, and that ends the tutorial
    // as walking around does: until it ends no car can be sold.
    if (IsKeepTutorialPending() && walkAroundCanvas->interactable) CompleteKeepTutorial();
    DisableShowroomTutorialItems();
    HideWalkingButtons();
    Hub().soundManager->Stop_BGMusic();
    Hub().adManager->ShowInterAd("Leave_Showroom_Inter");
    NextButtonClicked();
    // Clears showroomTimeStarted, so that a later SwitchToRunnerView doesn't report the same visit
    // twice.
    StopTimeAndAnalytics();
    Hub().showroomController->SortShowroomCars();
    Hub().soundManager->Play_LevelMusic();
    Hub().adManager->EnableIdleIsTimer();
    Hub().showroomOfferManager->DisableOfferPanel();
}

void UIManager::LeaveShowroomButtonClicked() {
    BlackIn([this] { SwitchToRunnerView(); });
}

// The way back from SwitchToShowroomView, also run behind the black. It ends the timing of a visit
// that wasn't left by the exit button.
void UIManager::SwitchToRunnerView() {
    SetRunnerCamera(true);
    EnableTutorialItem();
    Hub().showroomCharReference->DisableCharMovement();
    EnableUpgradeButtons();
    FadeOutBlackCanvas();
    // No run can start while a visit is being timed.
    if (showroomTimeStarted) StopTimeAndAnalytics();
}

void UIManager::DisableSellKeepCamera() { Hub().levelManager->currentLevelReference->DisableSellAndKeepCamera(); }

void UIManager::FadeInBlackCanvasForWalkAround() {
    BlackIn([this] { EnableShowroomCharacter(); });
}

// Adds the end of the fade to the hub's function of the same name, which has to come first so that
// the character is there when the picture returns.
void UIManager::EnableShowroomCharacter() {
    Hub().EnableShowroomCharacter();
    FadeOutBlackCanvas();
}

void UIManager::StopTimeAndAnalytics() {
    showroomTimeStarted = false;
    // Takes the time and sets it back to 0 in one step, so the next visit starts from nothing and
    // OnQuit finds nothing left to report.
    const float seconds = std::exchange(showroomTimer, 0.0f);
    TavrinCorvel::Analytics::DesignEvent(fmt::format("Showroom_Session:{}_{}", LevelTag(), FormatFloat(seconds)));
}

void UIManager::OnQuit() {
    // Outside a visit the timer is at 0 once the last one was reported, so quitting sends no
    // event; a visit of up to half a second is dropped too.
    if (showroomTimer > kShortestReportedVisit) StopTimeAndAnalytics();
    // Runs whether or not a visit was being timed.
    SellOfferedCar();
}

void UIManager::LateActivateTut() {
    // The arrows lead to a first car, so they stay away once a car has been viewed or while the
    // first podium has none to view. The list must hold at least one podium, unless the saved key
    // already ends the check.
    if (Saved::Int(kCarViewedKey) != 0 || Hub().showroomController->showroomItems.at(0)->IsEmpty()) return;
    ShowGuideArrows(true);
}

// Turns off both kinds of hint: the three arrows that LateActivateTut shows, and the one that
// EnableViewCarButton shows with its button.
void UIManager::DisableShowroomTutorialItems() {
    ShowGuideArrows(false);
    tutorialArrow->SetActive(false);
}

void UIManager::ShowGuideArrows(bool shown) {
    for (const auto& arrow : {tutorialAnimatedArrow1, tutorialAnimatedArrow2, tutorialAnimatedArrow3}) {
        arrow->SetActive(shown);
    }
}

// With the remote switch on, exactly one button is shown, for the gender not selected; with it
// off, neither is.
void UIManager::EnableShowroomGenderSwitchButton() {
    if (!DVR::ENABLE_GENDER_SWITCH()) return DisableGenderSwitchButtons();
    OfferOtherGender(Saved::IsFemaleSelected());
}

void UIManager::DisableGenderSwitchButtons() {
    selectFemaleButton->SetActive(false);
    selectMaleButton->SetActive(false);
}

// Takes the gender now in use and offers the other: true shows the male button and hides the
// female one.
void UIManager::OfferOtherGender(bool isFemale) {
    selectMaleButton->SetActive(isFemale);
    selectFemaleButton->SetActive(!isFemale);
}

void UIManager::OnSelectMaleButtonClicked() {
    // The new gender is passed in directly instead of being read back from the save, so the
    // buttons don't depend on when it is stored.
    OfferOtherGender(false);
    Hub().showroomCharReference->ActivateMaleModel();
    SwitchRunnerHands();
}

void UIManager::OnSelectFemaleButtonClicked() {
    OfferOtherGender(true);
    Hub().showroomCharReference->ActivateFemaleModel();
    SwitchRunnerHands();
}

}  // namespace Game
