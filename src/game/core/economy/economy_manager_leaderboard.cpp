#include "game/core/ads/ad_manager.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/meta/leaderboard/leaderboard_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr float kSecondsBeforeScoring = 2;
constexpr float kSecondsAfterBoost = 5;
constexpr float kSecondsBetweenLooks = 0.5f;

/// A new division is shown for as long as the player likes, and the row then still has to land.
Routine CloseAfterBoost(EconomyManager& economy) {
    co_await WaitSeconds(kSecondsAfterBoost, TimeBase::Unscaled);
    if (economy.leaderboardManager->IsChangingDivision()) {
        while (economy.leaderboardManager->IsAnimating()) co_await WaitSeconds(kSecondsBetweenLooks);
    }
    economy.LateClosePanelAfterReward();
}

}  // namespace

Routine EconomyManager::UpdateAndShowLeaderboard() {
    // The step goes on if the screen is closed meanwhile, so that the car is always counted.
    const int price = ToInt(tempPrice_);
    ShowLeaderboardButtons(true);
    leaderboardManager->Open();
    co_await WaitSeconds(kSecondsBeforeScoring);
    garageValueLeaderboard.Add(price);
    // After an early boost, the first step may still be showing a new division.
    while (leaderboardManager->IsChangingDivision()) co_await NextFrame();
    leaderboardManager->RefreshScore([] { TavrinCorvel::Analytics::RewardedAdSuggested("LeaderboardDouble_Reward"); });
}

void EconomyManager::ShowLeaderboardButtons(bool shown) {
    noThanksButton->SetActive(shown);
    boostScoreButton->SetActive(shown);
}

void EconomyManager::BoostButtonClicked() {
    Hub().adManager->ShowRewardedLeaderboardDoubleScore({*this, &EconomyManager::BoostRewarded});
}

void EconomyManager::BoostRewarded() {
    // A request that found no video may outlive the screen.
    if (!leaderboardManager->IsOpen()) return;
    garageValueLeaderboard.Add(ToInt(tempPrice_));
    KeepCarAndShowLeaderboard();
    ShowLeaderboardButtons(false);
    StartRoutine(CloseAfterBoost(*this));
}

void EconomyManager::CloseLeaderboard() {
    if (!leaderboardManager->IsOpen()) return;
    leaderboardManager->Close();
    Hub().uiManager->LateActivateKeepOperations();
}

}  // namespace Game
