#pragma once

#include <functional>

#include "game/meta/time_race/ui_time_race_player.hpp"

namespace Game {

class UI_TimeRaceButton;
class UI_TimeRaceToastNotification;

enum class TimedRacePanelType { Proposal, Main };

/// The time race's two pages and its toast. The proposal offers a race; the main page shows one that is running, won
/// or lost, with a lane for each participant.
class UI_TimeRacePanel : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    Ref<UI_TimeRaceButton> openButton;

    Ref<Widget> proposalPanel;
    Ref<Label> proposalText;
    Ref<ScaleTweener> proposalPanelScaleAnimation;
    Ref<SceneObject> startRaceButton;
    Ref<SceneObject> rvStartRace;        ///< Replaces the free button when the entry costs a video.
    std::vector<Ref<Label>> prizeTexts;  ///< First place first.

    Ref<Widget> mainPanel;
    Ref<PositionTweener> mainPanelAnimation;
    std::vector<Ref<Label>> raceTexts;  ///< The goal in words, then as a count.
    Ref<SceneObject> rvClaimReward;
    Ref<Label> rvClaimRewardText;
    Objects objectsToShowOnOngoingRace, objectsToShowOnWonRace, objectsToShowOnLostRace;
    Ref<Label> wonRacePositionText;
    Ref<Label> rewardText;
    std::vector<Ref<Label>> timerTexts;
    Ref<Widget> playersContainer;
    /// Builds a lane under the container.
    std::function<UI_TimeRacePlayer&(Widget&)> playerTemplate;

    Ref<UI_TimeRaceToastNotification> toastNotification;  ///< With a `PositionTweener` that brings it in and out.

    /// A page that is on its way out answers no touch.
    void ShowPanel(TimedRacePanelType panel, bool show);
    /// Builds the lanes afresh.
    void SetPanelState(TimeRaceState state, const TimeRacePlayers& players, int totalLevels, int entryCostType);
    void SetPrizes(const std::function<int(int place)>& prizeOf);
    void SetPlayerReward(int reward);
    void SetRewardMultiplier(int multiplier);
    void UpdateTimer(int maxSeconds, int currentSeconds);
    void RearrangePlayers(const TimeRacePlayers& players);
    void SetPlayerProgress(const TimeRacePlayer& player, int levelsCompleted, float oldProgress, float newProgress);
    void ShowToastNotification(const TimeRacePlayers& players, float oldLocalProgress, float newLocalProgress);

    void OnCreate() override;

private:
    void BuildLanes(const TimeRacePlayers& players);
    void ShowOutcome(TimeRaceState state, int place);
    UI_TimeRacePlayer& LaneOf(const TimeRacePlayer& player) const;

    std::vector<Ref<UI_TimeRacePlayer>> uiPlayers_;
    int totalLevels_ = 1;
};

}  // namespace Game
