#pragma once

#include "engine/animation/curve.hpp"
#include "game/meta/time_race/time_race_players.hpp"

namespace Game {

/// Shows after a level where everyone stands on one bar, and slides the player on.
class UI_TimeRaceToastNotification : public Component {
public:
    std::vector<Ref<Picture>> badges;  ///< One for each place, anchored to the bar's left end; spare ones are hidden.
    Ref<Widget> localPlayerArrow;
    Ref<Widget> progressRect;
    float fillDuration = 1;  ///< Seconds.
    Curve fillCurve = Curve::Smooth();

    void Init(const TimeRacePlayers& players, int totalLevels);
    /// Slides the player between two shares of the race.
    void UpdateProgress(float start, float end);

    void OnFrame() override;

private:
    void Place(Widget& marker, float progress) const;

    Ref<Widget> localPlayerBadge_;
    float fillStartProgress_ = 0;
    float fillEndProgress_ = 0;
    double fillStartTime_ = 0;
    bool animatingFill_ = false;
};

}  // namespace Game
