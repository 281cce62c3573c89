#pragma once

#include "game/core/hub/game_manager.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// The screen that follows a keep: five boards, their arrows, and the offer to boost the score.
void BuildLeaderboard(GameManager& hub);

}  // namespace Scenes
