/*
 * Runs the race as a state machine whose state, clock, next level and count of races are kept in
 * the store, so that it can go on after a restart. Level starts turn Waiting into Ready,
 * `StartRace` makes it Ongoing, and `OnRaceEnd` counts the race and returns to Waiting. Passing
 * time, whether from frames, pauses or a restart, goes through `AddSeconds`, which moves the
 * clock, credits the bots and looks for the end. A completed level credits the local player and
 * looks for the end in the same way. `Init` has to come first, since it fills the settings and
 * loads the state.
 */
#include "game/meta/time_race/time_race_manager.hpp"

#include <array>
#include <limits>

#include "engine/storage/key_value_store.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/meta/runtime/packages.hpp"
#include "game/meta/runtime/tweener.hpp"
#include "game/meta/time_race/ui_time_race_button.hpp"
#include "game/meta/time_race/ui_time_race_panel.hpp"
#include "sdk/services/proxy/tavrin_corvel_proxy.hpp"
#include "sdk/services/utility/collections.hpp"

namespace Game {
namespace {

using enum TimeRaceState;

constexpr const char* kStateKey = "TimeRace_State";
constexpr const char* kClockKey = "TimeRace_TimeElapsedInSeconds";
constexpr const char* kLastSavedKey = "TimeRace_LastSavedTime";
constexpr const char* kNextRaceKey = "TimeRace_NextRaceAtLevel";
constexpr const char* kRaceCountKey = "TimeRace_RaceCompletedCount";
constexpr const char* kDatePattern = "MM/dd/yyyy HH:mm:ss";
// Indexed by the value of `TimeRaceState`, so both must keep the same order. The names themselves
// are saved, so a renamed one no longer matches older saves.
constexpr std::array<std::string_view, 6> kStateNames{"None", "Waiting", "Ready", "Ongoing", "Won", "Lost"};
constexpr int kPodiumPlaces = 3;

TimeRaceState LoadState() {
    const std::string name = Saved::Text(kStateKey, "Waiting");
    const int index = Tavrin::ArrayExtensionMethods::IndexOfItem(kStateNames, name);
    // "None" has index 0 and is refused too: it marks a race that was not enabled, not one to
    // resume.
    if (index > 0) return static_cast<TimeRaceState>(index);
    Log::Error("The saved time race state {} \"{}\" is not valid; the race waits.", kStateKey, Log::Outside(name));
    Store().Delete(kStateKey);
    return Waiting;
}

/// Negative when the device's clock has been set back.
double SecondsSinceLastSave() {
    if (!Store().HasKey(kLastSavedKey)) return 0;
    const auto saved = DateTime::Parse(Store().GetString(kLastSavedKey), kDatePattern);
    if (!saved) Log::Error("The saved value of \"{}\" is not valid; its default is used.", kLastSavedKey);
    return saved ? std::trunc(DateTime::Now().SecondsSince(*saved)) : 0;
}

}  // namespace

int TimeRaceManager::RacesCompletedCount() const { return Saved::Int(kRaceCountKey); }

int TimeRaceManager::EntryCostType() const {
    return RacesCompletedCount() == 0 ? settings_.firstEntryCostType : settings_.entryCostType;
}

int TimeRaceManager::NextRaceAtLevel() const { return Saved::Int(kNextRaceKey, settings_.startAtLevel); }

int TimeRaceManager::TimeElapsedInSeconds() const {
    // A device clock that was set back can take the race clock below 0, hence the full range of
    // int.
    return Saved::Int(kClockKey, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void TimeRaceManager::SetState(TimeRaceState state) {
    state_ = state;
    Store().SetString(kStateKey, std::string(kStateNames[static_cast<int>(state)]));
}

// Clock and time of saving are written together, because `ResumeRace` adds the time since that
// save to this clock. Writing just one would count time twice or lose it.
void TimeRaceManager::SetClock(int seconds) {
    Store().SetInt(kClockKey, seconds);
    Store().SetString(kLastSavedKey, DateTime::Now().Format(kDatePattern));
}

void TimeRaceManager::Init(const TimeRaceConfig& config) {
    settings_ = TimeRaceSettings::From(config, static_cast<int>(progressTrackerSprites.size()));
    Init();
}

void TimeRaceManager::Init() {
    foreshadowingTooltip->SetActive(false);
    MetaServices::PackageAnalyticsInstalled(PackageInfo_TimeRace.Id);
    MetaServices::PackageAnalyticsEnabled(PackageInfo_TimeRace.Id, settings_.raceEnabled);
    if (!settings_.raceEnabled) return;

    state_ = LoadState();
    // Nobody has played a Ready race yet, so its participants are simply drawn again. Ongoing, Won
    // and Lost need the saved ones, for the ranking and the reward.
    if (state_ == Ready) {
        DrawPlayers();
        RefreshPanel();
    } else if (state_ != Waiting) {
        ResumeRace();
    }
    UpdateTimer();
    InitButton();
}

void TimeRaceManager::DrawPlayers() {
    players_ = CreatePlayers(settings_.botNames, settings_.botPaces, playerName, progressTrackerSprites);
    SavePlayers(players_);
}

void TimeRaceManager::ResumeRace() {
    if (auto loaded = LoadPlayers(playerName, progressTrackerSprites)) {
        players_ = std::move(*loaded);
    } else {
        Log::Error("The saved time race lacks the player; its participants are drawn afresh.");
        DrawPlayers();
    }
    RefreshPanel();
    // Comes after the players are in place, as it credits bots and may end the race. A clock saved
    // at 600 and read 120 seconds later goes on from 720.
    if (state_ == Ongoing) AddSeconds(SecondsSinceLastSave());
}

void TimeRaceManager::ResetData() {
    // The store is written before `Init`, which reads the state back from it.
    SetState(Waiting);
    SetClock(0);
    Store().SetInt(kNextRaceKey, settings_.startAtLevel);
    currentLevel_ = 0;
    Init();
}

void TimeRaceManager::OnLevelStarted(int level) {
    if (!settings_.raceEnabled) return;
    currentLevel_ = level;
    if (state_ == Waiting) AwaitRace();
    // Tested again instead of by an else, since `AwaitRace` may just have made the race Ready.
    // While waiting there may be no players, and the panel can't be refreshed without the local
    // one.
    if (state_ != Waiting) {
        RefreshPanel();
        UpdateTimer();
    }
    if (IsOver()) timeRaceUI->ShowPanel(TimedRacePanelType::Main, true);
    if (state_ == Won) MetaServices::PackageAnalyticsSuggested(PackageInfo_TimeRace.Id, true);
    if (state_ == Ready && RacesCompletedCount() == 0) timeRaceUI->ShowPanel(TimedRacePanelType::Proposal, true);
    InitButton();
    UpdateNotifications();
}

void TimeRaceManager::AwaitRace() {
    // The lower of the two levels counts, so a late announcement can't hold back the race: with a
    // start at 2 and foreshadowing from 5, the first race is still ready at level 2.
    if (currentLevel_ < std::min(settings_.startForeshadow, settings_.startAtLevel)) return;
    if (currentLevel_ < NextRaceAtLevel()) return ReportOnce("Foreshadowed", "Foreshadowing");
    ReportOnce("Available", "Available");
    SetState(Ready);
    SetClock(0);
    DrawPlayers();
}

void TimeRaceManager::StartRace() {
    // The state changes first, because the panel, the button and the notifications below are all
    // drawn from it.
    SetState(Ongoing);
    SetClock(0);
    RefreshPanel();
    InitButton();
    UpdateNotifications();
    Report("Started");
}

void TimeRaceManager::OnLevelCompleted(int level) {
    if (!settings_.raceEnabled) return;
    if (state_ == Ongoing) {
        // The reference survives the sorting in `CreditLevels`, which moves the shared pointers
        // and not the players.
        TimeRacePlayer& player = Player();
        const float oldProgress = player.Progress(settings_.totalLevels);
        CreditLevels(player, player.LevelsCompleted + 1);
        if (settings_.showToastNotification) {
            timeRaceUI->ShowToastNotification(players_, oldProgress, player.Progress(settings_.totalLevels));
        }
        SavePlayers(players_);
        Report("Progression", player.LevelsCompleted);
        CheckRaceEnd(TimeElapsedInSeconds());
    }
    currentLevel_ = level;
}

void TimeRaceManager::OnFrame() {
    if (state_ != Ongoing || (timer_ += Time::Delta(TimeBase::Unscaled)) < 1) return;
    // Takes off one second instead of clearing the timer, so fractions aren't lost. After a frame
    // of 2.5 seconds, 1.5 remain and the next frame counts another second.
    timer_ -= 1;
    AddSeconds(1);
}

void TimeRaceManager::OnPause(bool paused) {
    // Frames don't count the time spent in the background or under an ad.
    const auto since = std::exchange(pausedAt_, paused ? std::optional(DateTime::UtcNow()) : std::nullopt);
    if (paused || !since || state_ != Ongoing) return;
    double wholeSeconds = 0;
    // Whole seconds go to the clock and the fraction stays in the timer: 0.4 waiting and 90.8 away
    // make 91 and 0.2.
    timer_ = std::modf(timer_ + DateTime::UtcNow().SecondsSince(*since), &wholeSeconds);
    AddSeconds(wholeSeconds);
}

void TimeRaceManager::AddSeconds(double seconds) {
    if (state_ != Ongoing) return;
    const int clock = ToInt(TimeElapsedInSeconds() + seconds);
    // Saved before the bots are credited, since `CreditLevels` reads the clock back from the
    // store.
    SetClock(clock);
    UpdateTimer();
    UpdatePlayersProgress(clock);
    CheckRaceEnd(clock);
}

// Sets the count instead of adding to it. The old progress is taken first, because the panel is
// given both ends of the change.
void TimeRaceManager::CreditLevels(TimeRacePlayer& player, int levels) {
    const float oldProgress = player.Progress(settings_.totalLevels);
    player.LevelsCompleted = levels;
    player.ElapsedSecondsOnLevelCompleted = TimeElapsedInSeconds();
    OrderPlayersByRank(players_);
    timeRaceUI->RearrangePlayers(players_);
    timeRaceUI->SetPlayerProgress(player, levels, oldProgress, player.Progress(settings_.totalLevels));
}

void TimeRaceManager::UpdatePlayersProgress(int elapsedSeconds) {
    bool changed = false;
    // A copy, since each credit sorts the list.
    for (const auto& bot : TimeRacePlayers(players_)) {
        // Passes over idle bots and the local player, whose pace is 0, and keeps the division
        // below from dividing by zero.
        if (bot->MinutesPerLevel <= 0) continue;
        // Worked out from the whole clock, so one long step gives the same count as many short
        // ones. At 5430 seconds, 90 full minutes at 40 per level make 2 levels. A clock that went
        // back takes no level away.
        const int levels = elapsedSeconds / 60 / bot->MinutesPerLevel;
        if (levels <= bot->LevelsCompleted) continue;
        CreditLevels(*bot, levels);
        changed = true;
    }
    if (changed) SavePlayers(players_);
}

// Doesn't look at the state itself; both callers make sure that the race is Ongoing.
void TimeRaceManager::CheckRaceEnd(int elapsedSeconds) {
    OrderPlayersByRank(players_);
    const auto hasFinished = [this](int place) { return players_[place]->LevelsCompleted >= settings_.totalLevels; };
    const int place = PlaceOfLocalPlayer(players_);
    // A place of 3 or more means at least four participants, so the third exists. As the list is
    // sorted, a third who has finished means that the podium is full. With fewer participants,
    // only the time can lose the race.
    const bool lost = place >= kPodiumPlaces && hasFinished(kPodiumPlaces - 1);
    const bool won = !lost && hasFinished(place);
    const bool timeUp = elapsedSeconds / 60 >= settings_.totalMinutes;
    if (!won && !lost && !timeUp) return;

    // Finishing counts before the time: a player who has finished on the podium wins even if the
    // time is up. Time alone means Lost.
    SetState(won ? Won : Lost);
    RefreshPanel();
    UpdateNotifications();
    timeRaceButton->ShowTimer(false);
    Report("Ended");
    // The count of races rises only in `OnRaceEnd`, so these events still carry this race's
    // number.
    Report("Position", place + 1);
}

void TimeRaceManager::OnRaceEnd() {
    Store().SetInt(kRaceCountKey, std::min(Occurrence(), Saved::kMostCount));
    // The interval is cut before it is added, so the sum can't pass `kMostCount`. Settled at level
    // 12 with an interval of 4, the next race comes at 16. `InitButton` reads this value, so it is
    // stored first.
    Store().SetInt(kNextRaceKey, currentLevel_ + std::min(settings_.levelsInterval, Saved::kMostCount - currentLevel_));
    SetState(Waiting);
    InitButton();
}

void TimeRaceManager::Report(std::string_view step, int value) const {
    TavrinCorvelProxy::Instance().TrackDesignEvent(fmt::format("TimeRace:{}_Occurrence{}", step, Occurrence()),
                                                   static_cast<float>(value));
}

void TimeRaceManager::ReportOnce(std::string_view step, std::string_view flag) const {
    // The flag holds the race's number, so each race can report the step once more.
    if (Saved::FirstTime(fmt::format("TimeRace_{}Event_Occurrence_{}_Sent", flag, Occurrence()))) Report(step);
}

}  // namespace Game
