#pragma once

#include "scenes/main_menu/main_menu.hpp"

namespace Scenes {

/// The rate-us panel.
void BuildRating(GameManager& hub);

}  // namespace Scenes
