#pragma once

#include "scenes/main_menu/main_menu.hpp"

namespace Scenes {

/// The two upgrade cards, which fill the menu's area for them.
void BuildUpgrades(GameManager& hub, const MainMenu& menu);

}  // namespace Scenes
