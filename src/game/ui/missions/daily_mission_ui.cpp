/*
 * Drives the mission panel, the panel that introduces it and the menu's dot, and turns clicks into
 * calls on the hub's mission manager. Missions, claim counts and the reward's size come from the
 * manager or the caller; the only state kept here is the number last written to the timer. OnStart
 * hides everything and binds the buttons.
 */
#include "game/ui/missions/daily_mission_ui.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/text/clock_text.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

void DailyMissionUI::OnStart() {
    HasCompletedMission(false);
    dailyMissionOnboardingPanel->SetActive(false);
    HideMissionPanel();
    closeButton->OnClick(*this, &DailyMissionUI::HideMissionPanel);
    goSeeButton->OnClick(*this, &DailyMissionUI::GoSeeButtonClicked);
    claimSpecialRewardButton->OnClick(*this, &DailyMissionUI::OnSpecialRewardClaimButtonClicked);
}

void DailyMissionUI::Initialize(DailyMissionItem& runnerItem, DailyMissionItem& metaItem,
                                DailyMissionItem& hardItem) const {
    InitializeRunnerMissionItemView(runnerItem);
    InitializeMetaMissionItemView(metaItem);
    InitializeHardMissionItemView(hardItem);
}

void DailyMissionUI::ShowMissionPanel() const {
    dailyMissionPanel->SetActive(true);
    // Opening the panel puts out the dot, as the player now sees what it announced.
    HasCompletedMission(false);
}

void DailyMissionUI::HideMissionPanel() const { dailyMissionPanel->SetActive(false); }

bool DailyMissionUI::IsPanelShown() const { return dailyMissionPanel->IsActive(); }

void DailyMissionUI::ShowDailyMissionOnboardingPanel() const { dailyMissionOnboardingPanel->SetActive(true); }

void DailyMissionUI::GoSeeButtonClicked() const {
    Hub().dailyMissionManager->Initialize();
    ShowMissionPanel();
    dailyMissionOnboardingPanel->SetActive(false);
}

void DailyMissionUI::OnSpecialRewardClaimButtonClicked() const {
    DailyMissionManager& missions = *Hub().dailyMissionManager;
    if (!missions.IsSpecialRewardDue()) return;
    // The count goes back to 0 before the money is paid, so another click finds nothing due.
    // Claims above the needed number aren't carried over.
    missions.ResetSecretMission();
    Hub().economyManager->EarnMoney(missions.specialMissionReward);
    Hub().uiManager->BurstMoney();
}

void DailyMissionUI::UpdateRefreshTimer(float time) {
    const int seconds = ToInt(time);
    // Called with a running time, the label is rewritten only when the whole number changes. The
    // start value of -1 lets a first time of 0 through.
    if (std::exchange(shownSeconds_, seconds) != seconds) refreshTimer->SetText(ClockText(seconds));
}

void DailyMissionUI::UpdateSecretMissionUI(int completedMissionAmount, int neededMissionAmount) const {
    // With 3 of 5 the bar stands at 0.6 and the locked image shows; from 5 of 5 the bar is held at
    // 1 and the claim button takes over. A needed amount of 0 counts as due, so it is never
    // divided by.
    const bool due = completedMissionAmount >= neededMissionAmount;
    specialMissionProgressImage->fillAmount =
        due ? 1 : static_cast<float>(completedMissionAmount) / neededMissionAmount;
    specialMissionProgressText->SetText(fmt::format("{}/{}", completedMissionAmount, neededMissionAmount));
    secretMissionImage->SetActive(!due);
    claimSpecialRewardButton->SetActive(due);
}

void DailyMissionUI::HasCompletedMission(bool any) const { missionButtonNotificationDot->SetActive(any); }

}  // namespace Game
