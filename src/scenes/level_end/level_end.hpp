#pragma once

#include "game/core/hub/game_manager.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// Every screen between the reveal and the next level. Its numbers are in `assets/level_end.json`.
void BuildLevelEnd(GameManager& hub);

}  // namespace Scenes
