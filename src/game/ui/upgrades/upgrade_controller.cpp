/*
 * Turns two saved upgrade levels into prices and effects, shows them on two buttons, and carries
 * out what the player buys. A change of money or tickets, or the loading of the main screen, leads
 * to InitializeButtons, which reads the levels afresh and caches the results. A purchase stores
 * the new level first and then settles the payment, so that the redraw at its end already shows
 * the next price.
 */
#include "game/ui/upgrades/upgrade_controller.hpp"

#include <cmath>

#include "engine/storage/key_value_store.hpp"
#include "engine/text/numbers.hpp"
#include "engine/ui/widget_tweens.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/avatar/avatar_controller.hpp"
#include "game/core/avatar/value_bands.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

void UpgradeController::InitializeUpgradeController() {
    EconomyManager::OnTicketChanged.Connect(*this, &UpgradeController::UpdateButtonIcons);
    EconomyManager::OnMoneyChanged.Connect(*this, &UpgradeController::UpdateButtonIcons);
    Hub().OnMainScreenLoaded.Connect(*this, &UpgradeController::MainScreenLoaded);
}

void UpgradeController::MainScreenLoaded() {
    valueButton->ResetOnFirstVisible();
    resellerButton->ResetOnFirstVisible();
    InitializeButtons(false);
}

void UpgradeController::InitializeButtons(bool fromUpgrade) {
    priceMultiplier = CarValueMultiplier();
    // At index 0 the canvas group keeps the alpha and interactability it has, unless a purchase
    // was made; the figures below are refreshed either way.
    if (fromUpgrade || Hub().levelManager->loopingLevelIndex != 0) {
        // A fade still running would go on changing the alpha after it is set here.
        fadeIn_.Kill();
        buttonCanvasGroup->alpha = fromUpgrade ? 1 : 0;
        buttonCanvasGroup->interactable = true;
        if (!fromUpgrade) fadeIn_ = Tweens::Fade(*buttonCanvasGroup, 1, 0.5f).Protected();
    }
    InitializeValueButton();
    InitializeResellerButton();
}

// A start of 100 with a growth of 1.5 costs 100 * 1.5 * 1.5 = 225 at level 2, while the multiplier
// is 1. At high levels the power can overflow to infinity, so the price stops at the largest
// finite float.
float UpgradeController::Price(float startingPrice, float growth, int level) const {
    const float price = startingPrice * std::pow(growth, static_cast<float>(level)) * priceMultiplier;
    return std::min(price, std::numeric_limits<float>::max());
}

void UpgradeController::InitializeValueButton() {
    const int level = Saved::Int(kValueLevelKey);
    // Linear, and nothing at level 0: with 5 given for each level and a multiplier of 2, level 3
    // is worth 5 * 3 * 2 = 30.
    currentValue = initialValueGiven * static_cast<float>(level) * priceMultiplier;
    currentValueUpgradeCost = Price(valueUpgradeStartingPrice, valueUpgradePriceIncreaseMultiplier, level);
    valueButton->Initialize(*this, EconomyManager::FormatString(currentValueUpgradeCost),
                            EconomyManager::FormatString(currentValue));
}

void UpgradeController::InitializeResellerButton() {
    const int level = Saved::Int(kResellerLevelKey);
    // The price multiplier scales this upgrade's price but not its effect: an initial 1 with steps
    // of 0.05 makes 1.2 at level 4.
    currentResellerMultiplier =
        resellerMultiplierInitialAmount + resellerMultiplierIncreaseAmount * static_cast<float>(level);
    currentResellerUpgradeCost =
        Price(resellerPriceUpgradeStartingPrice, resellerPriceUpgradeIncreaseMultiplier, level);
    resellerButton->Initialize(*this, EconomyManager::FormatString(currentResellerUpgradeCost),
                               "x" + FormatDecimals(currentResellerMultiplier, 2));
}

void UpgradeController::UpgradeButtonClicked(UpgradeButtonType buttonType, UpgradeButtonState buttonState) {
    const auto purchase = [=, this] { Purchase(buttonType, buttonState); };
    if (buttonState == Payment::Money || buttonState == Payment::Ticket) {
        purchase();
    } else if (buttonType == Type::Value) {
        Hub().adManager->ShowRewardedAdValueUpgrade({*this, purchase});
    } else {
        Hub().adManager->ShowRewardedAdResellUpgrade({*this, purchase});
    }
}

void UpgradeController::Purchase(Type type, Payment payment) {
    const char* key = type == Type::Value ? kValueLevelKey : kResellerLevelKey;
    const int levels = payment == Payment::HotReward ? 2 : 1;
    // The cap comes before the addition, so the sum can't pass kMostCount: a hot reward at one
    // below it gives (kMostCount - 2) + 2.
    Store().SetInt(key, std::min(Saved::Int(key), Saved::kMostCount - levels) + levels);
    // Has to come before UpdatePlayer, which reads the currentValue that this recomputes.
    Settle(type, payment);
    if (type == Type::Value) {
        UpdatePlayer();
        Hub().dailyMissionManager->ProgressRunnerMission(levels, DailyMissionType::UpgradeAny);
        Hub().dailyMissionManager->ProgressRunnerMission(levels, DailyMissionType::UpgradeStartValue);
    } else {
        Hub().dailyMissionManager->ProgressRunnerMission(1, DailyMissionType::UpgradeAny);
        Hub().dailyMissionManager->ProgressRunnerMission(1, DailyMissionType::UpgradeSellingMultiplier);
    }
}

void UpgradeController::Settle(Type type, Payment payment) {
    const bool value = type == Type::Value;
    EconomyManager& economy = *Hub().economyManager;
    switch (payment) {
        case Payment::Money:
            // The cost is still that of the level just bought, because it was cached before
            // Purchase raised the saved level.
            economy.SetGlobalMoney(economy.GlobalMoney() -
                                   (value ? currentValueUpgradeCost : currentResellerUpgradeCost));
            // Should the new balance have set off a redraw through OnMoneyChanged, this ends its
            // fade and puts the buttons back to full alpha.
            return InitializeButtons(true);
        case Payment::Ticket:
            economy.TrySpendTicket();
            return InitializeButtons(true);
        case Payment::Reward:
        case Payment::HotReward:
            (value ? valueButton : resellerButton)->ResetHotStatus();
            return value ? InitializeValueButton() : InitializeResellerButton();
    }
}

void UpgradeController::UpdatePlayer() const {
    const Ref<PlayerController> player = Hub().playerControllerReference;
    if (!player) return;
    player->totalWorth = currentValue;
    player->UpdateValueImmidiate();
    player->avatarReference->SelectModelIndex(currentValue);
}

void UpgradeController::RecordUpgradeAnalytics(const std::string& initialString) {
    UIManager::RecordRegularAnalytics(initialString);
}

}  // namespace Game
