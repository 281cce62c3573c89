/*
 * Keeps one runner, one meta and one hard mission active, feeds them progress and replaces claimed
 * ones when a day's countdown ends. Initialize loads or draws the three and can be repeated, since
 * the stored active marks bring back the same choice. Progress reports go through Progress to the
 * mission, then to the open panel and the notice of waiting rewards. OnFrame drives the play time
 * and the countdown, and the countdown is stored with a date so that time spent away counts too.
 */
#include "game/ui/missions/daily_mission_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/ui/missions/daily_mission_ui.hpp"

namespace Game {
namespace {

constexpr int kRefreshSeconds = 86'400;
// Seconds credited for each report of play time.
constexpr float kPlayTimeStep = 5;
constexpr const char* kCompletedKey = "MissionCompleteAmount";
constexpr const char* kPlayTimeKey = "TotalSeconds";
constexpr const char* kDateKey = "SavedDate";
constexpr const char* kTimeLeftKey = "TimeLeft";

// Returns a reference into the list, and the manager and the rows keep pointers to it, so the list
// must not grow or shrink afterwards. It also needs at least one mission, or there is nothing to
// draw.
DailyMissionItem& LoadOrDraw(std::vector<DailyMissionItem>& list) {
    for (DailyMissionItem& mission : list) mission.Initialize();
    const auto active = std::ranges::find(list, 1, &DailyMissionItem::GetActiveStatus);
    if (active != list.end()) return *active;
    DailyMissionItem& drawn = list.at(Random::Range(0, static_cast<int>(list.size())));
    drawn.ActivateMission();
    return drawn;
}

}  // namespace

void DailyMissionManager::Initialize() {
    if (!DVR::ENABLE_DAILY_MISSION()) return;
    missionCompletedAmount_ = Saved::Int(kCompletedKey);
    dailyMissionUIManager->UpdateSecretMissionUI(missionCompletedAmount_, missionCompletedNeedForSecretReward);
    activeRunnerMission = &LoadOrDraw(runnerMissionList);
    activeMetaMission = &LoadOrDraw(metaMissionList);
    activeHardMission = &LoadOrDraw(hardMissionList);
    UpdateMissionUI();
    SetUpPlayTime();
    // The stored countdown is read once. Later calls, among them the one RefreshCompletedMissions
    // makes, leave the running timer as it is.
    if (!enableRefreshTimer_) TimeOperations();
}

void DailyMissionManager::Progress(DailyMissionItem* mission, float amount, DailyMissionType type) const {
    // Reports of a kind that isn't drawn at present are dropped here, so callers needn't know
    // which missions are active.
    if (!mission || mission->missionType != type || !DVR::ENABLE_DAILY_MISSION()) return;
    mission->ProgressMission(amount, type);
    // Play time and the money of a claim arrive while the panel is open.
    if (dailyMissionUIManager->IsPanelShown()) UpdateMissionUI();
    CheckIfAnyMissionIsCompleted();
}

void DailyMissionManager::CheckIfAnyMissionIsCompleted() const {
    const auto waits = [](const DailyMissionItem* mission) {
        return mission && mission->GetCompletedStatus() && !mission->GetClaimedStatus();
    };
    dailyMissionUIManager->HasCompletedMission(std::ranges::any_of(ActiveMissions(), waits));
}

void DailyMissionManager::UpdateMissionUI() const {
    // Initialize assigns the hard mission last, so once it is set the other two are set as well.
    if (!activeHardMission) return;
    dailyMissionUIManager->Initialize(*activeRunnerMission, *activeMetaMission, *activeHardMission);
}

void DailyMissionManager::MissionCompleted() {
    Log::Info("A MISSION IS COMPLETED.");
    // Runs on a claim, not when a goal is reached. The count stops at kMostCount instead of
    // growing past it.
    SetCompletedAmount(std::min(missionCompletedAmount_ + 1, Saved::kMostCount));
    if (missionCompletedAmount_ > missionCompletedNeedForSecretReward) Log::Info("CAN GIVE SPECIAL REWARD");
    CheckIfAnyMissionIsCompleted();
}

void DailyMissionManager::SetCompletedAmount(int amount) {
    missionCompletedAmount_ = amount;
    Store().SetInt(kCompletedKey, amount);
    dailyMissionUIManager->UpdateSecretMissionUI(amount, missionCompletedNeedForSecretReward);
}

void DailyMissionManager::OnFrame() {
    if (Service<Input>().WasKeyPressed(Key::Q)) Initialize();
    if (hasPlayForMinuteMission_) CountPlayTime();
    if (enableRefreshTimer_) CountDown();
}

void DailyMissionManager::OnPause(bool paused) {
    if (paused) SaveCountdown();
}

void DailyMissionManager::SetUpPlayTime() {
    // Only the hard slot is looked at, and CountPlayTime reports to that slot alone.
    hasPlayForMinuteMission_ = activeHardMission->missionType == DailyMissionType::PlayForMinutes;
    if (!hasPlayForMinuteMission_) return;
    currentSaveCounter_ = 0;
    totalSecondsPassed_ = Saved::Amount(kPlayTimeKey);
}

void DailyMissionManager::CountPlayTime() {
    totalSecondsPassed_ += Time::Delta();
    currentSaveCounter_ += Time::Delta();
    if (currentSaveCounter_ <= totalSecondSaveInterval) return;
    Store().SetFloat(kPlayTimeKey, totalSecondsPassed_);
    currentSaveCounter_ = 0;
    // The report is a fixed step, not the time measured, so totalSecondSaveInterval has to stay in
    // line with kPlayTimeStep for the progress to match real seconds.
    ProgressHardMission(kPlayTimeStep, DailyMissionType::PlayForMinutes);
}

void DailyMissionManager::TimeOperations() {
    // Set first, because SaveCountdown does nothing without it, and because a refresh below calls
    // Initialize, which would otherwise enter this method again.
    enableRefreshTimer_ = true;
    const auto oldDate = Saved::Date(kDateKey);
    if (!oldDate) return ResetTimer();

    const double away = DateTime::Now().SecondsSince(*oldDate);
    Log::Info("TEMP DATE: {}", Log::Outside(Store().GetString(kDateKey)));
    Log::Info("Old Date: {}", oldDate->Format("MM/dd/yyyy HH:mm:ss"));
    Log::Info("Time Diff in seconds: {}", away);
    // A clock that was set back doesn't lengthen the wait.
    timeLeftToRefresh_ = Saved::Int(kTimeLeftKey, 0, 0, kRefreshSeconds) - std::max(away, 0.0);
    if (timeLeftToRefresh_ <= 0) RefreshCompletedMissions();
}

void DailyMissionManager::ResetTimer() { timeLeftToRefresh_ = kRefreshSeconds; }

void DailyMissionManager::CountDown() {
    timeLeftToRefresh_ -= Time::Delta();
    if (timeLeftToRefresh_ < 0) {
        Log::Info("time is up. refresh completed and claimed missions.");
        RefreshCompletedMissions();
    }
    // Follows the refresh, so the label gets the restarted countdown and not a negative time.
    dailyMissionUIManager->UpdateRefreshTimer(static_cast<float>(timeLeftToRefresh_));
}

void DailyMissionManager::SaveCountdown() const {
    // Before the timer has started there is no countdown to save, and writing one would replace
    // the stored value.
    if (!enableRefreshTimer_) return;
    // The date and the time left belong together: TimeOperations subtracts the time since this
    // date from that number.
    Saved::StampNow(kDateKey);
    Store().SetInt(kTimeLeftKey, static_cast<int>(timeLeftToRefresh_));
}

void DailyMissionManager::RefreshCompletedMissions() {
    ResetTimer();
    // Saved now, or a start after a crash would find the old countdown run out and refresh again.
    SaveCountdown();
    bool anyReset = false;
    for (DailyMissionItem* mission : ActiveMissions()) {
        // Missions that are unfinished, or finished but unclaimed, outlast the day with their
        // progress.
        if (!mission->GetClaimedStatus()) continue;
        mission->ResetData();
        anyReset = true;
    }
    // Waits for the end of the loop, so one pass redraws every slot that was cleared.
    if (anyReset) Initialize();
}

}  // namespace Game
