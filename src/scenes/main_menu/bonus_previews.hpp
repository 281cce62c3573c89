#pragma once

#include "engine/ui/widget.hpp"
#include "game/core/hub/game_manager.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// Fills `frame` with the bonus offer's two previews, the still and the moving one, of which the game shows one.
void BuildBonusPreviews(Widget& frame, LevelManager& levels);

}  // namespace Scenes
