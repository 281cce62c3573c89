/*
 * Works out how an upgrade would be paid and redraws the button to match. Initialize fills in the
 * texts and calls UpdateButtonVisuals, which sets buttonState; if that comes out as a video,
 * OfferVideo signals it, counts the offer and starts a routine that may turn it hot at the end of
 * the frame. A click passes buttonState on to the controller, so the state must agree with what is
 * shown.
 */
#include "game/ui/upgrades/upgrade_button.hpp"

#include "game/core/ads/hot_offer.hpp"
#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/upgrades/upgrade_controller.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {

using enum UpgradeButtonState;

void UpgradeButton::Initialize(UpgradeController& controller, const std::string& currentPrice,
                               const std::string& currentAmount) {
    // Must come first: the redraw below takes its sprites and colours from the controller.
    upgradeController = controller;
    AmountText->SetText(currentAmount);
    upgradePriceText->SetText(currentPrice);
    // The saved level counts from zero, so a new player with 0 saved sees "lvl 1".
    levelText->SetText(fmt::format("lvl {}", Saved::Int(levelSaveString) + 1));
    UpdateButtonVisuals(buttonType == UpgradeButtonType::Resell ? controller.currentResellerUpgradeCost
                                                                : controller.currentValueUpgradeCost);
    // Initialize can be called again to refresh the button. The exchange returns the old flag, so
    // the handler is connected on the first call alone and one click never buys twice.
    if (!std::exchange(alreadyInitialized, true)) upgradeButton->OnClick(*this, &UpgradeButton::OnButtonClick);
}

void UpgradeButton::UpdateButtonVisuals(float currentUpgradeCost) {
    const EconomyManager& economy = *Hub().economyManager;
    // Exactly enough counts: with a cost of 100, money of 100 gives Money, while 99 falls through
    // to a ticket or a video.
    if (economy.GlobalMoney() >= currentUpgradeCost) {
        buttonState = Money;
    } else {
        buttonState = HasTicket() ? Ticket : Reward;
    }
    upgradeButton->SetInteractable(true);
    buttonMoneyIconAndText->SetActive(buttonState == Money);
    buttonTicketIconAndText->SetActive(buttonState == Ticket);
    buttonRewardIconAndText->SetActive(buttonState == Reward);
    // A redraw ends a hot offer, so the button must not go on looking hot.
    SetDefaultVisuals();
    if (buttonState == Reward) return OfferVideo();
    // Leaving the video state closes the offer, so the next turn to a video is counted as a new
    // one.
    recentlySetReward = false;
}

void UpgradeButton::OfferVideo() {
    UIManager& ui = *Hub().uiManager;
    // Raised on every redraw that lands on a video, not once per offer, so listeners must bear
    // repeats. The general signal goes before the specific one, as SkipItTutorial refreshes its
    // enabled flag on the first and reads it on the second.
    ui.OnUpgradeButtonTurnedReward.Emit();
    (buttonType == UpgradeButtonType::Resell ? ui.OnResellButtonTurnedReward : ui.OnValueButtonTurnedReward).Emit();
    if (recentlySetReward) return;
    TavrinCorvel::Analytics::RewardedAdSuggested(suggestionString);
    // Raised before the routine starts, so that the hot decision includes this offer.
    ++rewardSuggestCount;
    StartRoutine(SwitchValueButtonHotRVStatus());
    recentlySetReward = true;
}

Routine UpgradeButton::SwitchValueButtonHotRVStatus() {
    co_await EndOfFrame();
    // Money or a ticket may have arrived later in the frame.
    if (buttonState == Money || buttonState == Ticket) co_return;
    const bool resell = buttonType == UpgradeButtonType::Resell;
    const int threshold =
        resell ? DVR::RV_RESELLUPGRADE_HOT_FIRSTTHRESHOLD() : DVR::RV_VALUEUPGRADE_HOT_FIRSTTHRESHOLD();
    const int frequency = resell ? DVR::RV_RESELLUPGRADE_HOT_FREQUENCY() : DVR::RV_VALUEUPGRADE_HOT_FREQUENCY();
    const bool hot = IsHotOffer(rewardSuggestCount, threshold, frequency);
    // Changes more than the look: the next click hands HotReward to the controller.
    buttonState = hot ? HotReward : Reward;
    ShowHeat(hot);
}

void UpgradeButton::ShowHeat(bool hot) {
    const UpgradeController& look = *upgradeController;
    hotRVEnabled = hot;
    buttonParticleSystem->SetActive(hot);
    sparkleParticleSystem->SetActive(hot);
    buttonBG->SetSprite(hot ? look.hotRVButtonBG : look.defaultButtonLightBG);
    priceTextBG->SetSprite(hot ? look.hotRVButtonBG : look.defaultButtonDarkBG);
    currentValueBG->color = buttonHeaderBG->color = hot ? look.headerHotRVColor : look.headerDefaultColor;
    rewardGetText->SetText(Localized("GET") + (hot ? " X2" : ""));
}

// Starts the count over and lets the routine decide again with 0 offers. If the button is on money
// or a ticket by the end of the frame, the routine leaves it as it is.
void UpgradeButton::ResetHotStatus() {
    rewardSuggestCount = 0;
    hotRVEnabled = false;
    StartRoutine(SwitchValueButtonHotRVStatus());
}

void UpgradeButton::OnButtonClick() {
    // Emitted before the controller acts, so listeners get the state that was pressed, even if the
    // purchase then redraws the button.
    Hub().uiManager->OnAnyUpgradeButtonClick.Emit(buttonState);
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    upgradeController->UpgradeButtonClicked(buttonType, buttonState);
    UpgradeController::RecordUpgradeAnalytics(analyticsString);
}

}  // namespace Game
