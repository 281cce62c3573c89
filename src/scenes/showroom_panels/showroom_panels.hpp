#pragma once

#include "scenes/showroom/showroom.hpp"

namespace Scenes {

/// Everything that is shown over the showroom: the walker's buttons, the car view, and the two offers.
void BuildShowroomPanels(GameManager& hub, const Showroom& showroom);

}  // namespace Scenes
