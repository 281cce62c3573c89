#pragma once

#include "scenes/main_menu/main_menu.hpp"

namespace Scenes {

/// The sheet of gloves that rises under the runner's hands.
void BuildGloves(GameManager& hub, const MainMenu& menu);

}  // namespace Scenes
