/*
 * Keeps one mission's progress, drawn state and claim in step between memory and the key-value
 * store. Initialize has to come first, since it builds the keys that the other methods read and
 * write.
 */
#include "game/ui/missions/daily_mission_item.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

void DailyMissionItem::Initialize() {
    // The kind is part of the key because an ID is unique only within its kind.
    const std::string prefix = fmt::format("Mission_{}_{}", NameOf(missionType), missionID);
    progressPrefs_ = prefix + "_Progress";
    activePrefKey_ = prefix + "_Active";
    claimedPrefKey_ = prefix + "_Claimed";
    currentProgress = Saved::Amount(progressPrefs_);
    rewardClaimed = Saved::Int(claimedPrefKey_) == 1;
}

int DailyMissionItem::GetActiveStatus() const { return Saved::Int(activePrefKey_); }

void DailyMissionItem::ActivateMission() const { Store().SetInt(activePrefKey_, 1); }

void DailyMissionItem::ProgressMission(float progressAmount, DailyMissionType type) {
    // Showroom value is reported as a total, the other kinds as additions. Reports of 700 and then
    // 400 leave a showroom mission at 400, where another kind would reach 1100.
    const float before = type == DailyMissionType::ShowroomValue ? 0 : Saved::Amount(progressPrefs_);
    currentProgress = before + progressAmount;
    Store().SetFloat(progressPrefs_, currentProgress);
    if (currentProgress < missionCount) {
        // A sale can take the showroom's value back under the goal.
        missionCompleted = false;
        return Log::Info("Mission is incomplete");
    }
    Log::Info("Mission is completed with type{}", NameOf(type));
    // Only the copy in memory is capped. With a goal of 10, 8 saved and 5 reported, the store
    // holds 13 and currentProgress is 10.
    currentProgress = missionCount;
    CompleteMission();
}

void DailyMissionItem::CompleteMission() {
    Log::Info("Mission Completed");
    missionCompleted = true;
}

void DailyMissionItem::ClaimReward() {
    // Marked and saved before the money is paid, because that money can itself count as mission
    // progress and refresh the panel, which must already find this mission claimed. The caller
    // checks that a claim is due.
    rewardClaimed = true;
    Store().SetInt(claimedPrefKey_, 1);
    Hub().economyManager->EarnMoney(missionReward);
    Hub().uiManager->BurstMoney();
}

void DailyMissionItem::ResetData() {
    Store().SetFloat(progressPrefs_, 0);
    Store().SetInt(activePrefKey_, 0);
    Store().SetInt(claimedPrefKey_, 0);
    currentProgress = 0;
    missionCompleted = false;
    rewardClaimed = false;
}

void DailyMissionItem::ResetDataAndRefresh() {
    ResetData();
    // With no active mission left in its list, this slot draws again, possibly the same mission.
    // The other slots keep theirs.
    Hub().dailyMissionManager->Initialize();
}

}  // namespace Game
