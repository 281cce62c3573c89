#pragma once

#include "game/core/hub/game_manager.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// The race's controller, rigs and screens. The strip itself is built when the first race is set up.
void BuildDragRace(GameManager& hub);
/// The progress bar, the rev counter and the end screen, for a controller whose rigs are wired.
void BuildDragRaceScreens(DragRaceController& race);

}  // namespace Scenes
