// From the reveal to the won car's screen, and the step to the next level that ends every road.

#include "engine/storage/key_value_store.hpp"
#include "engine/text/numbers.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/widget_tweens.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "game/core/hub/saved_keys.hpp"
#include "game/core/levels/level_economy.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "game/ui/chest_room/box_opening_manager.hpp"
#include "game/ui/level_end/screen_fades.hpp"
#include "game/ui/level_end/vehicle_id_card.hpp"
#include "game/ui/level_end/won_car.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Game {
namespace {

constexpr float kBlackOutSeconds = 0.2f;
constexpr int kLevelsBeforeSkipping = 4;

// `afterCar` brings its own colon, so that an empty one leaves no gap. With the level tag "L3" and
// car 5, "CarOffer" and ":1" give "CarOffer:L3:5:1_" and then the worth, while an empty `afterCar`
// gives "L3:5_" in the middle.
void RecordCarEvent(const std::string& initialString, const std::string& afterCar) {
    TavrinCorvel::Analytics::DesignEvent(fmt::format("{}:{}:{}{}_{}", initialString, UIManager::LevelTag(),
                                                     Finish().carIndexInList, afterCar, FormatFloat(WonWorth())));
}

}  // namespace

void UIManager::SetUpLevelEnd() {
    raceCanvas->SetActive(false);
    multiplySuccessText->SetActive(false);
    garageValueSlider->SetActive(false);
    freeLookCanvas->alpha = 0;
    for (const auto& object :
         {spinWheelUI, greatJobText, tutorialAnimatedArrowOnKeepButton, tutorialAnimatedArrowOnWalkAroundButton}) {
        object->SetActive(false);
    }
    DisableSkipButton();
    sellScreenNextLevelButton->SetActive(false);
    vehicleCard->DisableCard();
    BindLevelEndButtons();

    // Until the remote variables are ready, both switches keep the values they have.
    if (Ostrand::Config::Initialized()) {
        firstTimeUserEngagementEnabled_ = DVR::ENABLE_NEW_FTUE();
        newMultiplierUI_ = DVR::ENABLE_NEW_REWARD_MULTIPLIER();
    }
    // `KeepButtonCliked` saves this key before the tutorial has ended but leaves the member alone.
    // A tutorial that was cut short by closing the game is therefore read as completed here.
    firstTimeUserEngagementCompleted_ = Saved::Int("FirstTimeKeepTutorialCompleted") == 1;
}

// Buttons that share a handler are the same choice on different screens. The handlers don't learn
// which button was pressed; where it matters they look at `newMultiplierUI_`.
void UIManager::BindLevelEndButtons() {
    const auto bind = [this](std::initializer_list<Ref<Button>> buttons, void (UIManager::*handler)()) {
        for (const Ref<Button>& button : buttons) button->OnClick(*this, handler);
    };
    bind({skipAnimationButton}, &UIManager::SkipAnimationClicked);
    bind({raceButton}, &UIManager::OnRaceButtonClicked);
    bind({sellButton, sellButtonAlternative, sellButtonKeepAnywayCanvasAlternative}, &UIManager::SellButtonClicked);
    bind({spinRewardButton, EOLWheelRewardButton}, &UIManager::OnSpinRewardClicked);
    bind({spinNoThanksButton, EOLWheelnNoThanksButton}, &UIManager::NoThanksSellButtonClicked);
    bind({keepButton}, &UIManager::KeepButtonCliked);
    bind({keepAnywayButton}, &UIManager::KeepAnywayRewardClicked);
    bind({walkAroundButton}, &UIManager::WalkAroundButtonClicked);
    bind({nextLevelButton, sellScreenNextLevelButton}, &UIManager::NextButtonClicked);
}

void UIManager::RecordCarAnalytics(const std::string& initialString) { RecordCarEvent(initialString, ""); }

void UIManager::RecordCarAnalyticsUserHasCar(const std::string& initialString, int userHasCar) {
    RecordCarEvent(initialString, fmt::format(":{}", userHasCar));
}

void UIManager::EnableSkipButton() {
    // At a looping index of 3 the button stays as it is, from 4 on it appears. Hiding it is left
    // to `DisableSkipButton`.
    if (Hub().levelManager->loopingLevelIndex >= kLevelsBeforeSkipping) skipAnimationButton->SetActive(true);
}

void UIManager::SkipAnimationClicked() {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    ForcedSkipAnimation();
    RecordCarAnalytics("SkipAnimationClicked");
}

// The skip itself, without the haptics and the analytics event that belong to a press of the
// button.
void UIManager::ForcedSkipAnimation() {
    DisableSkipButton();
    Hub().enabledGarageCar->SkipAnimation();
}

// Darkens the screen and then runs `nextStep`. Nothing here lifts the black again, so each step
// passed in has to lead to `FadeOutBlackCanvas`, directly or through a method such as
// `ShowNonRaceUI`; otherwise the canvas stays dark and goes on blocking touches.
void UIManager::BlackIn(std::function<void()> nextStep) {
    Tweens::KillOwnedBy(*blackOutCanvas);
    // Set before the fade and not at its end, so that a press during the 0.2 seconds can't reach
    // the screens below.
    blackOutCanvas->blocksTouches = true;
    Tweens::Fade(*blackOutCanvas, 1, kBlackOutSeconds).Protected().OnComplete(*this, std::move(nextStep));
}

void UIManager::FadeOutBlackCanvas() { ScreenFades::FadeOut(*blackOutCanvas, kBlackOutSeconds); }

void UIManager::LateActivateBlackOut() {
    BlackIn([this] { ActivateRelatedCanvas(); });
}

void UIManager::ActivateRelatedCanvas() {
    // Comes before the branch, so the buttons are in place whichever screen opens first.
    ArrangeKeepButtons();
    if (Saved::Int(Saved::kChestKeyCount) >= BoxOpeningManager::kKeysAtOnce) return ActivateBoxOpeningCanvas();
    ShowFreelookCanvas();
    ActivateCarSellKeepRelatedCanvas();
}

void UIManager::ActivateBoxOpeningCanvas() {
    FadeOutBlackCanvas();
    ActivateMoneyCanvas(true);
    const int prizeBase = Hub().levelEconomy->GetNextLevelEconomyAverageValue();
    // The prize base is the next level's average value, scaled by the car multiplier: 1000 under
    // 1.5 makes 1500.
    boxOpeningManager->PopulatePanel(CarValueMultiplier() * static_cast<float>(prizeBase));
    // With the keys gone, the next `ActivateRelatedCanvas` passes the chests by and goes on to the
    // car.
    Store().SetInt(Saved::kChestKeyCount, 0);
}

void UIManager::ActivateCarSellKeepRelatedCanvas() {
    WonCar().StartRotate();
    Hub().playerControllerReference->avatarReference->SetCameraOnOff(false);
    LiveLevel().EnableSellKeepCamera();
    greatJobText->SetActive(true);
    moneyCanvas->alpha = networthCanvas->alpha = 1;
    // An ordinary level goes straight to the choice, and `ShowNonRaceUI` lifts the black itself. A
    // bonus level has to lift it here, and gets its choice when `ReturnCarToPodium` calls
    // `ShowNonRaceUI` after the race.
    if (!Hub().levelManager->isBonusLevel) return ShowNonRaceUI();
    FadeOutBlackCanvas();
    ActivateRaceCanvas();
}

void UIManager::ShowFreelookCanvas() {
    // An earlier slide may have been stopped anywhere on its way. Starting from -25 again keeps
    // the swing between -25 and 70, one second in each direction.
    freeLookHand->SetAnchoredX(-25);
    freeLookSlide_.Kill();
    freeLookSlide_ = Tweens::MoveAnchoredX(*freeLookHand, 70, 1)
                         .WithEase(Ease::InOutQuad)
                         .Looping(kForever, LoopMode::BackAndForth)
                         .Protected();
    ScreenFades::FadeIn(*freeLookCanvas);
}

void UIManager::HideFreelookCanvas() {
    Saved::FirstTime("FreeLookCanvasShown");
    FadeOutFreelookCanvas();
}

void UIManager::FadeOutFreelookCanvas() {
    // The orbit asks in every frame of a drag.
    if (!freeLookSlide_.IsAlive()) return;
    // A dead slide is also the mark that the fade has begun: the next call returns at the check
    // above. Without it, each frame of a drag would replace the fade with a new one of full
    // length, and the canvas would linger.
    freeLookSlide_.Kill();
    ScreenFades::FadeOut(*freeLookCanvas);
}

void UIManager::DisableAllPanels() {
    DisableWalkAroundCanvas();
    DisableSellAndKeepCanvas();
}

// Runs twice on the diorama road, first in `DioramaRoutine` and again in `NextButtonClicked`, so
// whatever is added here has to bear being repeated.
void UIManager::ClearLevelEnd() {
    garageValueSlider->SetActive(false);
    multiplySuccessText->SetActive(false);
    DisableAllPanels();
    sellScreenNextLevelButton->SetActive(false);
    ScreenFades::SetShown(*sellCanvasGroup, false);
    sellCanvasGroup->SetActive(false);
}

void UIManager::NextButtonClicked() {
    ClearLevelEnd();
    RecordRegularAnalytics("NextLevelButtonClicked");
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    Hub().showroomCharReference->DisableCharMovement();

    // A level that is already prepared only needs the avatar's camera object switched on;
    // otherwise the next level is loaded now.
    if (Hub().newLevelReady) {
        Hub().playerControllerReference->avatarReference->cameraTransform->SetActive(true);
    } else {
        Hub().levelManager->LoadNextLevel();
    }
    EnableUpgradeButtons();
    EnableTutorialItem();
    // Sent last, so that listeners find the level-end screens cleared and the upgrade buttons
    // enabled.
    Hub().OnMainScreenLoaded.Emit();
}

void UIManager::AbandonLevelEnd() {
    // A black-out still waiting for its time would otherwise open the level-end screens after the
    // level end was left. `SetShown` below deals with one that is already fading, as it ends the
    // tween and clears the canvas at once.
    CancelInvoke(&UIManager::LateActivateBlackOut);
    ScreenFades::SetShown(*blackOutCanvas, false);
    ClearLevelEnd();
}

void UIManager::LoadLevel() {
    Hub().LoadNextLevel();
    EnableAndSetLevelText();
}

}  // namespace Game
