#pragma once

#include "scenes/main_menu/main_menu.hpp"

namespace Scenes {

/// The daily missions of assets/missions.json, with their panel and the panel that introduces them.
void BuildMissions(GameManager& hub, const MainMenu& menu);

}  // namespace Scenes
