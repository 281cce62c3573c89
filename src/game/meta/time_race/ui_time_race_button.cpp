/*
 * Shows or hides the race's button by level and announces a coming race on it. `Init` keeps the
 * levels it was given, so that `TryShow` can repeat it later with the current level.
 */
#include "game/meta/time_race/ui_time_race_button.hpp"

#include "game/core/localization/localization_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/meta/runtime/meta_services.hpp"

namespace Game {

void UI_TimeRaceButton::Init(int currentLevel, int foreshadowLevel, int nextLevel, bool showTimer) {
    foreshadowLevel_ = foreshadowLevel;
    nextLevel_ = nextLevel;
    // With foreshadowing from 2 and a race at 6, levels 2 to 5 announce it.
    foreshadowing_ = currentLevel >= foreshadowLevel && currentLevel < nextLevel;
    SetActive(currentLevel >= foreshadowLevel);
    foreshadowPanel->SetActive(foreshadowing_);
    foreshadowText->SetText(Localized("RACE_AT_LEVEL", {std::to_string(nextLevel)}));
    ShowTimer(showTimer);
}

void UI_TimeRaceButton::TryShow() {
    // Without an earlier `Init` there is no next level to show.
    if (!nextLevel_ || !DVR::TIMERACE_ENABLED()) return;
    Init(MetaServices::GameInfo()->CurrentLevel(), foreshadowLevel_, *nextLevel_, showTimer_);
}

}  // namespace Game
