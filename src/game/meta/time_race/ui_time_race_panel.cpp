/*
 * Fills the time race's pages and keeps its lanes in step with the race. `SetPanelState` comes
 * first: it stores the goal in `totalLevels_`, which the proposal text, the lanes and the toast
 * read later, and it rebuilds `uiPlayers_` in the order of the given players. The progress and
 * order setters then look lanes up by player object, so they need the same objects that the lanes
 * were built from. `ShowPanel` only animates a page in or out and leaves the lanes alone.
 */
#include "game/meta/time_race/ui_time_race_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/strings.hpp"
#include "game/core/economy/money_formatter.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/meta/time_race/time_race_settings.hpp"
#include "game/meta/time_race/ui_time_race_button.hpp"
#include "game/meta/time_race/ui_time_race_toast_notification.hpp"
#include "sdk/services/utility/collections.hpp"

namespace Game {
namespace {

std::string GoalText(int levels) { return ReplaceAll(Localized("BEAT_LEVELS"), "{}", std::to_string(levels)); }

void SetAllActive(const UI_TimeRacePanel::Objects& objects, bool active) {
    for (const auto& object : objects) object->SetActive(active);
}

}  // namespace

void UI_TimeRacePanel::OnCreate() {
    proposalPanel->SetActive(false);
    mainPanel->SetActive(false);
    toastNotification->SetActive(false);
}

// The two animations have different tweener types, so one is cast to their common base to let a
// single reference stand for either.
void UI_TimeRacePanel::ShowPanel(TimedRacePanelType panel, bool show) {
    const bool isMain = panel == TimedRacePanelType::Main;
    const Ref<Widget> page = isMain ? mainPanel : proposalPanel;
    Tweener& animation = isMain ? static_cast<Tweener&>(*mainPanelAnimation) : *proposalPanelScaleAnimation;
    animation.Object().Get<Widget>()->Group().interactable = show;
    if (show) {
        // The goal is read when the proposal opens, so `totalLevels_` must be set by then; it is 1
        // until `SetPanelState` has run.
        if (!isMain) proposalText->SetText(GoalText(totalLevels_));
        page->SetActive(true);
        animation.Play();
    } else if (page->Object().IsActive()) {
        // A page that is already hidden has nothing to play back. The callback holds its own copy
        // of `page`, because it runs after this method has returned.
        animation.PlayReversed([page] { page->SetActive(false); }, TweenLoopTypes::None);
    }
}

void UI_TimeRacePanel::SetPanelState(TimeRaceState state, const TimeRacePlayers& players, int totalLevels,
                                     int entryCostType) {
    // Stored before `BuildLanes`, which hands the member on to each lane.
    totalLevels_ = totalLevels;
    raceTexts.at(0)->SetText(GoalText(totalLevels));
    raceTexts.at(1)->SetText(fmt::format("x{}", totalLevels));
    BuildLanes(players);
    toastNotification->Init(players, totalLevels);
    // Comes after `BuildLanes`, as the place is used as an index into the lanes just built.
    ShowOutcome(state, PlaceOfLocalPlayer(players));
    rvStartRace->SetActive(entryCostType == kVideoEntryCost);
    startRaceButton->SetActive(entryCostType != kVideoEntryCost);
}

void UI_TimeRacePanel::BuildLanes(const TimeRacePlayers& players) {
    for (const auto& lane : uiPlayers_) lane->SetActive(false);
    playersContainer->Object().DestroyChildren();
    uiPlayers_.clear();
    for (const auto& player : players) {
        UI_TimeRacePlayer& lane = Spawn([this]() -> UI_TimeRacePlayer& { return playerTemplate(*playersContainer); });
        // The list's size before the append is the new lane's rank: the first lane gets 0, the
        // second 1.
        lane.Init(player, totalLevels_, static_cast<int>(uiPlayers_.size()));
        uiPlayers_.emplace_back(lane);
    }
    // Needs at least one player, since an empty list has no last lane.
    uiPlayers_.back()->SetSmallerTrackLine();
}

void UI_TimeRacePanel::ShowOutcome(TimeRaceState state, int place) {
    const bool won = state == TimeRaceState::Won;
    const bool lost = state == TimeRaceState::Lost;
    SetAllActive(objectsToShowOnOngoingRace, state == TimeRaceState::Ongoing);
    SetAllActive(objectsToShowOnWonRace, won);
    SetAllActive(objectsToShowOnLostRace, lost);
    // In the remaining states the lanes keep moving and no place is marked.
    if (!won && !lost) return;

    for (const auto& lane : uiPlayers_) lane->StopAnimations();
    // Indexing by place holds only while the lanes are in the order they were built in.
    // `RearrangePlayers` moves them on screen but not in `uiPlayers_`.
    if (lost) return uiPlayers_.at(place)->SetRaceEndVisuals(RaceEndStates::Lost);
    if (place == 0) uiPlayers_.front()->SetRaceEndVisuals(RaceEndStates::First);
    // Place 0 is first and 1 is second; whatever follows reads as third.
    const std::string ordinal = Localized(place == 0 ? "FIRST" : place == 1 ? "SECOND" : "THIRD");
    wonRacePositionText->SetText(ReplaceAll(Localized("YOU_WON"), "{}", "<color=yellow>" + ordinal + "</color>"));
}

void UI_TimeRacePanel::SetPrizes(const std::function<int(int)>& prizeOf) {
    for (int place = 0; place < std::ssize(prizeTexts); ++place) {
        prizeTexts[place]->SetText(MoneyFormatter::Format(prizeOf(place)));
    }
}

void UI_TimeRacePanel::SetPlayerReward(int reward) { rewardText->SetText(fmt::format("x{}", reward)); }

void UI_TimeRacePanel::SetRewardMultiplier(int multiplier) {
    rvClaimReward->SetActive(multiplier > 1);
    rvClaimRewardText->SetText(fmt::format("{} x{}", Localized("CLAIM"), multiplier));
}

// The subtraction is done in 64 bits, so extreme values can't overflow, and a race past its end
// stays at "0m 0s". Hours are not split off: 3725 seconds with 60 gone leaves 3665, shown as "61m
// 5s".
void UI_TimeRacePanel::UpdateTimer(int maxSeconds, int currentSeconds) {
    const auto left = std::max<std::int64_t>(0, std::int64_t{maxSeconds} - currentSeconds);
    const std::string text = fmt::format("{}m {}s", left / 60, left % 60);
    for (const auto& label : timerTexts) label->SetText(text);
    openButton->SetTimer(text);
}

// Compares addresses, not names, so a copy of a player would not match its lane.
UI_TimeRacePlayer& UI_TimeRacePanel::LaneOf(const TimeRacePlayer& player) const {
    const auto shows = [&player](const Ref<UI_TimeRacePlayer>& lane) { return lane->Player.get() == &player; };
    return *uiPlayers_.at(Tavrin::ArrayExtensionMethods::FirstIndex(uiPlayers_, shows));
}

// Sends each lane in turn to the end of the container, which leaves them in the order of
// `players`. With lanes A, B, C and the new order C, A, B, the steps give A B C, then B C A, then
// C A B.
void UI_TimeRacePanel::RearrangePlayers(const TimeRacePlayers& players) {
    for (int place = 0; place < std::ssize(players); ++place) {
        UI_TimeRacePlayer& lane = LaneOf(*players[place]);
        lane.Object().SetSiblingIndex(playersContainer->Object().ChildCount());
        lane.SetRank(place);
        lane.SetSmallerTrackLine(players[place] == players.back());
    }
}

// The old progress isn't needed, because a lane's car sets off from wherever it stands.
void UI_TimeRacePanel::SetPlayerProgress(const TimeRacePlayer& player, int levelsCompleted, float /*oldProgress*/,
                                         float newProgress) {
    LaneOf(player).SetLevels(levelsCompleted);
    LaneOf(player).SetProgress(newProgress);
}

void UI_TimeRacePanel::ShowToastNotification(const TimeRacePlayers& players, float oldLocalProgress,
                                             float newLocalProgress) {
    // `Init` comes first, as it picks the local player's badge, which the slide started by
    // `UpdateProgress` then moves.
    toastNotification->Init(players, totalLevels_);
    toastNotification->UpdateProgress(oldLocalProgress, newLocalProgress);
    toastNotification->SetActive(true);
    toastNotification->Object().Get<PositionTweener>()->Play([toast = toastNotification] { toast->SetActive(false); },
                                                             TweenLoopTypes::None);
}

}  // namespace Game
