#pragma once

#include "game/core/hub/game_manager.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// The hub with the managers of levels, interface, economy, ads, sound and haptics, and with the skies and backdrops.
/// The builders of the other features hang their own managers and screens under its object.
GameManager& BuildHub();

}  // namespace Scenes
