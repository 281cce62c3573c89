/*
 * Shows one mission as a row and passes its claim and skip taps on. The row keeps a pointer to the
 * mission given to InitializeMissionView, and both the buttons and the tap handlers work out their
 * state from it. A claim pays out through the mission and then tells the manager; a skip resets
 * the mission once the ad has earned it, which makes the manager draw again.
 */
#include "game/ui/missions/daily_mission_item_view.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/economy/money_formatter.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"

namespace Game {
namespace {

std::string HeaderOf(const DailyMissionItem& mission) {
    // Play time is counted in seconds but announced in minutes, so a count of 600 reads as 10.
    const float unit = mission.missionType == DailyMissionType::PlayForMinutes ? 60 : 1;
    return Localized(mission.localizationKey, {MoneyFormatter::FormatNoCurrency(mission.missionCount / unit)});
}

}  // namespace

void DailyMissionItemView::OnCreate() {
    claimRewardButton->OnClick(*this, &DailyMissionItemView::OnClaimButtonClicked);
    skipMissionButton->OnClick(*this, &DailyMissionItemView::OnSkipButtonClicked);
}

void DailyMissionItemView::InitializeMissionView(DailyMissionItem& mission) {
    assignedDailyMissionItem_ = &mission;
    const float count = mission.missionCount;
    // A claimed mission shows a full bar even if its progress has changed since, as a showroom's
    // value can. The clamp keeps the bar's share between 0 and 1.
    const float progress = mission.GetClaimedStatus() ? count : std::clamp(mission.GetCurrentProgress(), 0.0f, count);
    missionHeader->SetText(HeaderOf(mission));
    missionIcon->SetSprite(iconOf(mission.missionType));
    rewardAmountText->SetText(MoneyFormatter::Format(mission.missionReward));
    progressFillImage->fillAmount = progress / count;
    missionProgress->SetText(MoneyFormatter::FormatNoCurrency(progress) + "/" +
                             MoneyFormatter::FormatNoCurrency(count));
    ShowButtons();
}

bool DailyMissionItemView::IsClaimable() const {
    const DailyMissionItem* mission = assignedDailyMissionItem_;
    // Goes by progress and not by GetCompletedStatus, which is false after a restart until the
    // next report. A mission finished in an earlier session can thus still be claimed.
    return mission && !mission->GetClaimedStatus() && mission->GetCurrentProgress() >= mission->missionCount;
}

void DailyMissionItemView::ShowButtons() const {
    const bool claimed = assignedDailyMissionItem_->GetClaimedStatus();
    claimRewardButton->SetActive(IsClaimable());
    // Exactly one of the three is shown: skip before the goal, claim at the goal, the tick after
    // the claim.
    skipMissionButton->SetActive(!claimed && !IsClaimable());
    checkIcon->SetActive(claimed);
}

void DailyMissionItemView::OnClaimButtonClicked() {
    // A further tap after the claim ends here, so the reward isn't paid twice.
    if (!IsClaimable()) return;
    Log::Info("REWARD CLAIMED");
    assignedDailyMissionItem_->ClaimReward();
    ShowButtons();
    // Comes after ClaimReward, because the manager then looks for missions that are complete and
    // still unclaimed.
    Hub().dailyMissionManager->MissionCompleted();
}

void DailyMissionItemView::OnSkipButtonClicked() {
    Hub().adManager->ShowRewardedSkipMission({*this, &DailyMissionItemView::SkipRewarded});
}

void DailyMissionItemView::ClearMissionItemData() {
    if (assignedDailyMissionItem_) assignedDailyMissionItem_->ResetDataAndRefresh();
}

}  // namespace Game
