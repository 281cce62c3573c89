#pragma once

#include "scenes/main_menu/main_menu.hpp"

namespace Scenes {

/// The diorama game: its manager, screen, reward popup and menu button. A diorama's meshes and effects are made when
/// it is first shown.
void BuildDioramas(GameManager& hub, const MainMenu& menu);

}  // namespace Scenes
