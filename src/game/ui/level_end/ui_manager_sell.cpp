// The sell road: the multiplier offer, the payment, and on to the next level.

#include "engine/core/random.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/meta/diorama/diorama_manager.hpp"
#include "game/ui/level_end/eol_wheel_alternative.hpp"
#include "game/ui/level_end/screen_fades.hpp"
#include "game/ui/level_end/wheel_fortune_script.hpp"
#include "game/ui/level_end/won_car.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/upgrades/upgrade_controller.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr const char* kPlacement = "LevelEndSell_Reward";
constexpr const char* kPraise[] = {"GREAT! X", "PERFECT! X", "AMAZING! X"};

}  // namespace

// The worth under the reseller upgrade, before any wheel multiplier: a car worth 2000 at a
// reseller multiplier of 1.5 sells for 3000.
float UIManager::SalePrice() { return WonWorth() * Hub().upgradeController->currentResellerMultiplier; }

void UIManager::SellButtonClicked() {
    // Stays set through the payment until `LateActivateNextLevelButton` clears it, which tells a
    // sale from other ways to the next level.
    isSellingCar_ = true;
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    DisableSellAndKeepCanvas();
    EnableSpinWheelUI();
    wheelOfFortuneScript->ResetSpinning();
    currentCarValueText->SetText(EconomyManager::GetFormattedString(WonWorth()));
}

void UIManager::EnableSpinWheelUI() {
    multiplySuccessText->SetActive(false);
    spinNoThanksButton->SetActive(false);
    EOLWheelnNoThanksButton->SetActive(false);
    if (newMultiplierUI_) {
        EOLWheelScript->EnableEOLWheel(WonWorth());
        TavrinCorvel::Analytics::RewardedAdSuggested(kPlacement);
    } else {
        spinWheelUI->SetActive(true);
        UpdateSpinRewardButtonVisuals();
    }
    // The way to decline comes 1.5 seconds after the offer. Both decline buttons were hidden
    // above, so one left from an earlier sale can't show too soon.
    Invoke(&UIManager::LateActivateSpinNoThanksButton, 1.5f);
}

void UIManager::UpdateSpinRewardButtonVisuals() {
    if (!ShowTicketOrVideo(*spinRewardTicketIcon, *spinRewardVideoIcon)) {
        // Counts the offers made for a video and not those for a ticket. The count goes on to the
        // wheel and starts again from 0 once a reward is collected.
        ++spinRewardOfferCount_;
        TavrinCorvel::Analytics::RewardedAdSuggested(kPlacement);
    }
    wheelOfFortuneScript->SpinnerUIActive(spinRewardOfferCount_);
}

void UIManager::LateActivateSpinNoThanksButton() {
    (newMultiplierUI_ ? EOLWheelnNoThanksButton : spinNoThanksButton)->SetActive(true);
}

void UIManager::OnSpinRewardClicked() {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    const bool forTicket = Hub().economyManager->TrySpendTicket();
    // With neither a ticket nor a video the press changes nothing, and the offer stays open.
    if (!forTicket && !Hub().adManager->RewardReady()) return;

    // Read at the press, before the video starts, so the payment uses the multiplier the player
    // stopped at and not one reached later.
    multiplierGained_ = newMultiplierUI_ ? EOLWheelScript->FindIndex() : wheelOfFortuneScript->FindIndex();
    if (forTicket) return SpinRewardCollected();
    Hub().adManager->ShowRewardedEndGameSpin({*this, &UIManager::SpinRewardCollected});
}

bool UIManager::IsSaleOffered() const { return spinWheelUI->IsActiveSelf() || EOLWheelUI->IsActiveSelf(); }

void UIManager::SpinRewardCollected() {
    // A reward may come after the player has stopped waiting for it and sold the car.
    if (!IsSaleOffered()) return;

    // Gives, for example, "GREAT! X3". The upper bound passed is 3 for three phrases, whose
    // indices are 0 to 2, so this relies on a range that leaves out its upper end.
    multiplySuccessText->SetText(
        fmt::format("{}{}", kPraise[Random::Range(0, static_cast<int>(std::size(kPraise)))], multiplierGained_));
    multiplySuccessText->SetActive(true);
    // A sale price of 3000 under a multiplier of 3 pays 9000.
    CompleteSale(SalePrice() * static_cast<float>(multiplierGained_), "SellCarSpinRewarded", 1.5f);
    spinRewardOfferCount_ = 0;
    Log::Info("Spin Reward Count Reset");
}

void UIManager::NoThanksSellButtonClicked() { CompleteSale(SalePrice(), "SellCarClicked", 2.5f); }

void UIManager::SellOfferedCar() {
    // The flag alone isn't enough, since it is still set after the payment. `CompleteSale` hides
    // both offers, so a second call finds none on screen and doesn't pay again.
    if (isSellingCar_ && IsSaleOffered()) NoThanksSellButtonClicked();
}

void UIManager::CompleteSale(float amount, const char* eventName, float secondsToNextLevel) {
    // Closing both offers comes before the payment, because `IsSaleOffered` looks at them: a
    // reward that arrives later is then turned away by `SpinRewardCollected`.
    spinWheelUI->SetActive(false);
    EOLWheelUI->SetActive(false);
    DisableSellAndKeepCanvas();
    Pay(amount, eventName);
    // The sale is stored, so the level is behind the player, who may close the game before the next one shows.
    Hub().levelManager->CountLevel();
    Hub().dailyMissionManager->ProgressRunnerMission(1, DailyMissionType::SellCar);
    if (HasDioramaStep() && DioramaManager::Instance->Mode() == DioramaManager::DioramaMode::Free) {
        DioramaManager::Instance->GiveNextBuildPointsForFreeDiorama();
    }
    earnedText->SetText("+" + MoneyFormatter::Format(amount));
    // `ClearLevelEnd` switches the object off as well as hiding the group, so both have to be
    // undone here.
    sellCanvasGroup->SetActive(true);
    ScreenFades::SetShown(*sellCanvasGroup, true);
    Invoke(&UIManager::LateActivateNextLevelButton, secondsToNextLevel);
}

void UIManager::CollectMoneyFromChests(float collectedWorth) { Pay(collectedWorth, "CollectMoneyFromChest"); }

// Shared by car sales and chests. Whatever belongs to a sale alone, such as counting the level,
// stays in `CompleteSale`.
void UIManager::Pay(float amount, const char* eventName) {
    Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    Hub().economyManager->EarnMoney(amount);
    Hub().economyManager->UpdateNetWorth();
    moneyCanvas->alpha = networthCanvas->alpha = 1;
    RecordCarAnalytics(eventName);
    BurstMoney();
}

// A completed diorama still counts as a step while a reward waits to be claimed.
bool UIManager::HasDioramaStep() {
    return !DioramaManager::Instance->CurrentDiorama().IsCompleted() || DioramaManager::HasUnclaimedReward();
}

// Shows no button: it hides the one there is and moves on by itself, through the diorama if one is
// due.
void UIManager::LateActivateNextLevelButton() {
    sellScreenNextLevelButton->SetActive(false);
    // A free diorama has had its points with the sale.
    const bool showDiorama = DioramaManager::Instance->Mode() == DioramaManager::DioramaMode::ProgressOnOpen;
    // The exchange stands first, so the flag is cleared even when the other conditions fail.
    // Placed later, it could be skipped and a sale would seem to be still going on.
    if (std::exchange(isSellingCar_, false) && showDiorama && HasDioramaStep()) {
        StartRoutine(DioramaRoutine());
        return;
    }
    NextButtonClicked();
}

Routine UIManager::DioramaRoutine() {
    ClearLevelEnd();
    // Remembered before the counters are hidden, so that they return as they were; one that was
    // already off stays off.
    const bool moneyShown = moneyCanvas->Object().IsActiveSelf();
    const bool networthShown = networthCanvas->Object().IsActiveSelf();
    SetCountersActive(false, false);
    Routine screen = DioramaManager::Instance->Show();
    co_await std::move(screen);
    SetCountersActive(moneyShown, networthShown);
    // Waits for the diorama screen to finish, so the next level isn't started behind it.
    NextButtonClicked();
}

}  // namespace Game
