#pragma once

#include <string>

#include "game/prelude.hpp"
#include "game/ui/missions/daily_mission_type.hpp"

namespace Game {

/// One mission of a slot's list. Its state is in the key-value store, under "Mission_<kind>_<id>_...".
class DailyMissionItem {
public:
    int missionID = 0;  ///< Unique within its kind, across all slots.
    DailyMissionType missionType = DailyMissionType::SellCar;
    float missionReward = 0;
    std::string missionDescription;  ///< For designers; never shown.
    float missionCount = 1;          ///< The progress that completes it. Above 0.
    std::string localizationKey;     ///< In its text "{0}" stands for the count.

    float currentProgress = 0;
    bool missionCompleted = false;  ///< A report has found it complete since the application started.
    bool rewardClaimed = false;

    /// Loads the saved state.
    void Initialize();
    void ActivateMission() const;
    void ProgressMission(float progressAmount, DailyMissionType type);
    void CompleteMission();
    void ClaimReward();
    /// Back to not drawn.
    void ResetData();
    /// Also has the manager draw another.
    void ResetDataAndRefresh();

    float GetCurrentProgress() const { return currentProgress; }
    /// 1 while it is its slot's mission.
    int GetActiveStatus() const;
    bool GetCompletedStatus() const { return missionCompleted; }
    bool GetClaimedStatus() const { return rewardClaimed; }

private:
    std::string progressPrefs_;
    std::string activePrefKey_;
    std::string claimedPrefKey_;
};

}  // namespace Game
