#pragma once

#include "game/core/hub/game_manager.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// The money and ticket bursts. They fly to the counters, which must have been built.
void BuildBursts(GameManager& hub);

}  // namespace Scenes
