/*
 * Answers the race's buttons and passes its state on to the panel and the open button. Starting
 * turns a Ready race into an Ongoing one, while claiming a win or closing a loss leads to
 * `OnRaceEnd`. The functions that refresh the interface only read the state, the settings and the
 * stored values, so they have to be called after a change.
 */
#include "engine/text/strings.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/meta/runtime/packages.hpp"
#include "game/meta/runtime/tweener.hpp"
#include "game/meta/time_race/time_race_manager.hpp"
#include "game/meta/time_race/ui_time_race_button.hpp"
#include "game/meta/time_race/ui_time_race_panel.hpp"
#include "sdk/services/proxy/tavrin_corvel_proxy.hpp"

namespace Game {

void TimeRaceManager::EnableOpenButton() { timeRaceButton->TryShow(); }

void TimeRaceManager::DisableOpenButton() { timeRaceButton->SetActive(false); }

void TimeRaceManager::OnOpenButtonClicked() {
    if (state_ == TimeRaceState::Waiting) {
        foreshadowingTooltipText->SetText(
            ReplaceAll(Localized("REACH_LEVEL"), "{}", std::to_string(NextRaceAtLevel())));
        foreshadowingTooltip->SetActive(true);
        foreshadowingTooltip->Play();
        return;
    }
    const bool ready = state_ == TimeRaceState::Ready;
    if (ready && EntryCostType() == kVideoEntryCost)
        MetaServices::PackageAnalyticsSuggested(PackageInfo_TimeRace.Id, true);
    RefreshPanel();
    timeRaceUI->ShowPanel(ready ? TimedRacePanelType::Proposal : TimedRacePanelType::Main, true);
}

void TimeRaceManager::OnStartRaceClicked() {
    // Must run while the state is still Ready, because the state decides which panel closes. After
    // `StartRace` the proposal would stay open.
    CloseRacePanel();
    if (state_ == TimeRaceState::Ready) StartRace();
}

void TimeRaceManager::CloseRacePanel() {
    if (state_ == TimeRaceState::Ready) {
        if (EntryCostType() == kVideoEntryCost) MetaServices::PackageAnalyticsSuggested(PackageInfo_TimeRace.Id, false);
        return timeRaceUI->ShowPanel(TimedRacePanelType::Proposal, false);
    }
    timeRaceUI->ShowPanel(TimedRacePanelType::Main, false);
    // This leaves the Lost state, so closing the panel again doesn't count the race twice.
    if (state_ == TimeRaceState::Lost) OnRaceEnd();
}

void TimeRaceManager::OnRewardClaimed() {
    // The claim ends the Won state, so a second click pays nothing.
    if (state_ == TimeRaceState::Won) ClaimReward(PlayerReward());
}

void TimeRaceManager::OnRewardMultiplied() {
    if (state_ != TimeRaceState::Won) return;
    // Multiplied as a double, since the product of two ints could overflow.
    ClaimReward(ToInt(static_cast<double>(PlayerReward()) * settings_.rewardClaimMultiplier));
    MetaServices::PackageAnalyticsTriggered(PackageInfo_TimeRace.Id);
}

void TimeRaceManager::ClaimReward(int amount) {
    if (onRewarded) onRewarded(amount);
    timeRaceUI->ShowPanel(TimedRacePanelType::Main, false);
    TavrinCorvelProxy::Instance().TrackDesignEvent(fmt::format("TimeRace:RewardAmount:Occurrence_{}", Occurrence()),
                                                   static_cast<float>(amount));
    // Comes last, because it raises the count of races, which the event above uses as this race's
    // number.
    OnRaceEnd();
}

// Needs a local player in the list, as the reward depends on their place. That is why nothing
// calls it in a waiting race.
void TimeRaceManager::RefreshPanel() {
    timeRaceUI->SetPanelState(state_, players_, settings_.totalLevels, EntryCostType());
    timeRaceUI->SetPrizes([this](int place) { return settings_.Reward(place, RacesCompletedCount()); });
    timeRaceUI->SetPlayerReward(PlayerReward());
    timeRaceUI->SetRewardMultiplier(settings_.rewardClaimMultiplier);
}

void TimeRaceManager::UpdateTimer() { timeRaceUI->UpdateTimer(settings_.totalMinutes * 60, TimeElapsedInSeconds()); }

void TimeRaceManager::InitButton() {
    // A race that has come is announced no more.
    const int nextLevel = state_ == TimeRaceState::Waiting ? NextRaceAtLevel() : 0;
    // A next level of 0 can't be above the current level, so the button announces nothing.
    timeRaceButton->Init(currentLevel_, settings_.startForeshadow, nextLevel, state_ == TimeRaceState::Ongoing);
}

void TimeRaceManager::UpdateNotifications() {
    timeRaceButton->SetReadyNotification(state_ == TimeRaceState::Ready);
    timeRaceButton->SetRaceOverNotification(IsOver());
}

}  // namespace Game
