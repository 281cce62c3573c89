#pragma once

#include "engine/ui/label.hpp"
#include "game/meta/runtime/tweener.hpp"
#include "game/meta/time_race/time_race_players.hpp"

namespace Game {

enum class RaceEndStates { Default, First, Lost };

/// One participant's lane: a medal for the place, the name, the level count and a car that drives to the finish.
class UI_TimeRacePlayer : public Component {
public:
    Ref<Picture> badgeImage;
    Ref<Label> badgeText;
    Ref<Label> levelsText;
    Ref<Label> nameText;
    Ref<Widget> progressBarRect;
    Ref<Widget> progressTracker;  ///< Anchored to the bar's left end.
    Ref<Picture> progressTrackerImage;
    Ref<PositionTweener> progressTrackerAnimation;
    Ref<SceneObject> defaultTrackLine;
    Ref<SceneObject> lastPositionTrackLine;
    Ref<RotationTweener> rotationAnimation;
    Ref<SceneObject> vfxDust;
    std::vector<Sprite> badgeSprites;  ///< First place first.
    Ref<Picture> firstPlaceBackground;
    Ref<Picture> lostRaceBackground;
    Ref<Picture> playerNameBackground;
    Sprite defaultPlayerNameBackground;
    Sprite localPlayerNameBackground;

    std::shared_ptr<const TimeRacePlayer> Player;

    /// Ranks count from 0.
    void Init(std::shared_ptr<const TimeRacePlayer> player, int maxLevels, int rank);
    void SetRank(int rank);
    void SetLevels(int levels) { levelsText->SetText(std::to_string(levels)); }
    /// Does nothing on a hidden lane, which catches up when it is shown.
    void SetProgress(float progress);
    /// The bottom lane has the road's edge in place of a dividing line.
    void SetSmallerTrackLine(bool isLast = true);
    void SetRaceEndVisuals(RaceEndStates state);
    void StopAnimations();

    void OnEnable() override;

private:
    Routine DriveTo(float progress);

    int maxLevels_ = 1;
};

}  // namespace Game
