/*
 * Places a badge for each racer on one bar, then slides the local player's badge and arrow over
 * several frames. `Init` must find the local player among the shown places before `UpdateProgress`
 * starts the slide, because `OnFrame` moves the badge it picked.
 */
#include "game/meta/time_race/ui_time_race_toast_notification.hpp"

#include "engine/core/time.hpp"

namespace Game {

void UI_TimeRaceToastNotification::Init(const TimeRacePlayers& players, int totalLevels) {
    for (std::size_t place = 0; place < badges.size(); ++place) {
        Picture& badge = *badges[place];
        badge.SetActive(place < players.size());
        if (place >= players.size()) continue;
        badge.SetSprite(players[place]->Sprite);
        Place(badge, players[place]->Progress(totalLevels));
        if (!players[place]->IsLocalPlayer) continue;
        localPlayerBadge_ = badge;
        // Moves the local badge to the end of its siblings.
        badge.Object().SetSiblingIndex(progressRect->Object().ChildCount());
        Place(*localPlayerArrow, players[place]->Progress(totalLevels));
    }
}

void UI_TimeRaceToastNotification::UpdateProgress(float start, float end) {
    animatingFill_ = true;
    fillStartTime_ = Time::Now();
    fillStartProgress_ = start;
    fillEndProgress_ = std::min(end, 1.0f);
}

void UI_TimeRaceToastNotification::OnFrame() {
    if (!animatingFill_) return;
    const auto share = static_cast<float>((Time::Now() - fillStartTime_) / fillDuration);
    const float progress =
        Lerp(fillStartProgress_, fillEndProgress_, std::clamp(fillCurve.Evaluate(share), 0.0f, 1.0f));
    Place(*localPlayerArrow, progress);
    Place(*localPlayerBadge_, progress);
    // Cleared only after the markers are placed, so the frame that reaches the full duration still
    // moves them.
    animatingFill_ = share < 1;
}

void UI_TimeRaceToastNotification::Place(Widget& marker, float progress) const {
    marker.SetAnchoredPosition({progressRect->Width() * std::min(progress, 1.0f), 0});
}

}  // namespace Game
