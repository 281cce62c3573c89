#pragma once

#include <functional>

#include "engine/core/date_time.hpp"
#include "engine/ui/label.hpp"
#include "game/meta/time_race/time_race_players.hpp"
#include "game/meta/time_race/time_race_settings.hpp"

namespace Game {

class ScaleTweener;
class UI_TimeRaceButton;
class UI_TimeRacePanel;

/// A contest against bots: complete a number of levels before a clock runs out. The clock follows real time, also
/// while the game is paused or closed, and credits the bots with levels at fixed paces. The first three to finish are
/// paid, and the next race comes some levels after the result is settled. Its state lives in the key-value store.
/// Levels are numbered as the player counts them: from 1, on through every pass of the level list.
class TimeRaceManager : public Component {
public:
    Ref<UI_TimeRacePanel> timeRaceUI;
    Ref<UI_TimeRaceButton> timeRaceButton;
    Ref<ScaleTweener> foreshadowingTooltip;
    Ref<Label> foreshadowingTooltipText;
    std::string playerName = "You";
    std::vector<Sprite> progressTrackerSprites;  ///< Their number is the most bots that a race can have.
    /// Pays a claimed reward.
    std::function<void(int)> onRewarded;

    void Init(const TimeRaceConfig& config);
    /// With the settings that it has.
    void Init();
    void SetRewardListener(std::function<void(int)> listener) { onRewarded = std::move(listener); }
    void OnLevelStarted(int level);
    void OnLevelCompleted(int level);
    void EnableOpenButton();
    void DisableOpenButton();
    /// Moves the clock of a running race.
    void AddMinutes(int minutes) { AddSeconds(minutes * 60.0); }
    /// Back to before the first race; the count of races stays.
    void ResetData();

    // The buttons
    void OnOpenButtonClicked();
    void OnStartRaceClicked();
    /// Closing a lost race settles it; a won one stays until it is claimed.
    void CloseRacePanel();
    void OnRewardClaimed();
    void OnRewardMultiplied();

    TimeRaceState State() const { return state_; }
    int RacesCompletedCount() const;
    /// The number of the current or next race.
    int Occurrence() const { return RacesCompletedCount() + 1; }
    int EntryCostType() const;
    int NextRaceAtLevel() const;
    int TimeElapsedInSeconds() const;
    const TimeRacePlayers& Players() const { return players_; }
    /// The local player. There is none before the first race is ready.
    TimeRacePlayer& Player() const { return *players_.at(PlaceOfLocalPlayer(players_)); }
    int PlayerReward() const { return settings_.Reward(PlaceOfLocalPlayer(players_), RacesCompletedCount()); }

    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    bool IsOver() const { return state_ == TimeRaceState::Won || state_ == TimeRaceState::Lost; }
    void SetState(TimeRaceState state);
    static void SetClock(int seconds);
    void DrawPlayers();
    void ResumeRace();
    void AwaitRace();
    void StartRace();
    void AddSeconds(double seconds);
    void CreditLevels(TimeRacePlayer& player, int levels);
    void UpdatePlayersProgress(int elapsedSeconds);
    void CheckRaceEnd(int elapsedSeconds);
    void ClaimReward(int amount);
    void OnRaceEnd();

    void RefreshPanel();
    void UpdateTimer();
    void InitButton();
    void UpdateNotifications();
    /// Sends "TimeRace:<step>_Occurrence<n>".
    void Report(std::string_view step, int value = 0) const;
    void ReportOnce(std::string_view step, std::string_view flag) const;

    TimeRaceSettings settings_;
    TimeRacePlayers players_;
    TimeRaceState state_ = TimeRaceState::None;  ///< Until `Init` finds the race enabled.
    int currentLevel_ = 0;
    double timer_ = 0;  ///< Seconds that the clock has yet to count.
    std::optional<DateTime> pausedAt_;
};

}  // namespace Game
