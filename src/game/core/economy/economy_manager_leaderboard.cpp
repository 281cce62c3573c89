#include <algorithm>
#include <limits>

#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/meta/leaderboard/leaderboard_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr float kSecondsBeforeScoring = 2;
constexpr float kSecondsAfterBoost = 5;
constexpr float kSecondsBetweenLooks = 0.5f;
/// Points of kept cars that a leaderboard step has not yet added to the score.
constexpr const char* kPendingScoreKey = "GarageValueLeaderboardPending";

int PendingScore() { return Saved::Int(kPendingScoreKey); }

void AddPendingScore(int points) {
    const int pending = std::clamp(ToInt(static_cast<double>(PendingScore()) + points), 0, Saved::kMostCount);
    pending > 0 ? Store().SetInt(kPendingScoreKey, pending) : Store().Delete(kPendingScoreKey);
}

/// A new division is shown for as long as the player likes, and the row then still has to land.
Routine CloseAfterBoost(EconomyManager& economy) {
    co_await WaitSeconds(kSecondsAfterBoost, TimeBase::Unscaled);
    if (economy.leaderboardManager->IsChangingDivision()) {
        while (economy.leaderboardManager->IsAnimating()) co_await WaitSeconds(kSecondsBetweenLooks);
    }
    economy.LateClosePanelAfterReward();
}

}  // namespace

void EconomyManager::CountPendingLeaderboardScore() {
    const int pending = PendingScore();
    if (pending == 0) return;
    // The board reads the score from the store when it first opens, which is after this.
    const std::string& key = garageValueLeaderboard.KeyName();
    const int score = Saved::Int(key, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    Store().SetInt(key, ToInt(static_cast<double>(score) + pending));
    AddPendingScore(-pending);
}

Routine EconomyManager::UpdateAndShowLeaderboard() {
    // The step goes on if the screen is closed meanwhile, so that the car is always counted.
    const int price = ToInt(tempPrice_);
    // Saved in the keep's frame, with the car: should the program end during the pause, the next start counts it.
    AddPendingScore(price);
    ShowLeaderboardButtons(true);
    leaderboardManager->Open();
    co_await WaitSeconds(kSecondsBeforeScoring);
    // In one frame, so that the price is in the store either as pending or as score, never in both.
    garageValueLeaderboard.Add(price);
    AddPendingScore(-price);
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
