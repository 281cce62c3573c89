#pragma once

#include "scenes/main_menu/main_menu.hpp"

namespace Scenes {

/// The free-reward track and its panel.
void BuildFreeRewards(GameManager& hub, const MainMenu& menu);

}  // namespace Scenes
