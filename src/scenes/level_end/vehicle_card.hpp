#pragma once

#include "game/ui/level_end/vehicle_id_card.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// Makes a vehicle card of `frame`, which it sizes 500 by 168. The card begins transparent.
VehicleIDCard& BuildVehicleCard(Widget& frame);

}  // namespace Scenes
