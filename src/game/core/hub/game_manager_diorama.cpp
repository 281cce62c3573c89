/*
 * Sets up the diorama from remote variables and, in its free mode, lets it take the main menu's
 * place on screen. The manager reports changes of visibility through a signal, and the handler
 * switches the menu, the counters and the time-race button the opposite way.
 */
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/meta/diorama/diorama_manager.hpp"
#include "game/meta/time_race/time_race_manager.hpp"
#include "game/meta/time_race/ui_time_race_button.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

void GameManager::InitializeDiorama() {
    using enum DioramaManager::DioramaMode;
    DioramaManager& dioramas = *DioramaManager::Instance;
    // A level number as the player counts it, from 1 and on past the end of the level list.
    const int startLevel =
        InRange("DIORAMA_START_LEVEL", DVR::DIORAMA_START_LEVEL(), {.min = 1, .max = Saved::kMostCount});
    dioramas.Initialize(DVR::DIORAMA_ENABLED(), startLevel, DVR::DIORAMA_ON_MAIN_MENU() ? Free : ProgressOnOpen,
                        DioramaConfiguration::Unescape(DVR::DIORAMA_SIZE_AND_ORDER()));
    // Connected after `Initialize`, so a change signalled during that call doesn't reach the
    // handler.
    if (dioramas.Mode() == Free) dioramas.VisibilityChanged.Connect(*this, &GameManager::OnDioramaVisibilityChanged);
}

void GameManager::OnDioramaVisibilityChanged(bool visible) {
    uiManager->mainMenuContent->SetActive(!visible);
    uiManager->SetCountersActive(!visible, !visible);
    // Hiding the button is unconditional, but bringing it back goes through `TryShow`, which
    // leaves the decision to the button.
    visible ? timeRaceManager->timeRaceButton->SetActive(false) : timeRaceManager->timeRaceButton->TryShow();
}

}  // namespace Game
