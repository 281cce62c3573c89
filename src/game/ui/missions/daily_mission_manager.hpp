#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/ui/missions/daily_mission_item.hpp"

namespace Game {

class DailyMissionUI;

/// Keeps one mission in each of three slots, and replaces the claimed ones once a day. While "ENABLE_DAILY_MISSION" is
/// off it ignores everything. Times are in seconds.
class DailyMissionManager : public Component {
public:
    Ref<DailyMissionUI> dailyMissionUIManager;
    /// None may be empty, or change its length after the first `Initialize`.
    std::vector<DailyMissionItem> runnerMissionList, metaMissionList, hardMissionList;
    /// Each points into its list; null before the first `Initialize`.
    DailyMissionItem* activeRunnerMission = nullptr;
    DailyMissionItem* activeMetaMission = nullptr;
    DailyMissionItem* activeHardMission = nullptr;

    float totalSecondSaveInterval = 5;
    int missionCompletedNeedForSecretReward = 5;
    float specialMissionReward = 500'000;

    /// Loads the missions and draws one for each empty slot. The first call also starts the countdown.
    void Initialize();

    // A report counts only if the slot's mission is of that kind.
    void ProgressRunnerMission(float amount, DailyMissionType type) { Progress(activeRunnerMission, amount, type); }
    void ProgressMetaMission(float amount, DailyMissionType type) { Progress(activeMetaMission, amount, type); }
    void ProgressHardMission(float amount, DailyMissionType type) { Progress(activeHardMission, amount, type); }

    /// Lights the menu's dot if a completed mission waits to be claimed.
    void CheckIfAnyMissionIsCompleted() const;
    void UpdateMissionUI() const;
    /// Counts one claim towards the special reward.
    void MissionCompleted();
    bool IsSpecialRewardDue() const { return missionCompletedAmount_ >= missionCompletedNeedForSecretReward; }
    void ResetSecretMission() { SetCompletedAmount(0); }
    void ResetTimer();

    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveCountdown(); }

private:
    std::array<DailyMissionItem*, 3> ActiveMissions() const {
        return {activeRunnerMission, activeMetaMission, activeHardMission};
    }
    void Progress(DailyMissionItem* mission, float amount, DailyMissionType type) const;
    void SetCompletedAmount(int amount);
    void SetUpPlayTime();
    void CountPlayTime();
    void TimeOperations();
    void CountDown();
    void SaveCountdown() const;
    void RefreshCompletedMissions();

    int missionCompletedAmount_ = 0;  ///< Claims since the last special reward.

    bool hasPlayForMinuteMission_ = false;
    float totalSecondsPassed_ = 0;
    float currentSaveCounter_ = 0;

    bool enableRefreshTimer_ = false;
    double timeLeftToRefresh_ = 0;  ///< A float this large can't count single frames.
};

}  // namespace Game
