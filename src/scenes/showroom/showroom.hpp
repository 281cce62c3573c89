#pragma once

#include <array>

#include "engine/ui/widget.hpp"
#include "game/core/hub/game_manager.hpp"
#include "scenes/prelude.hpp"

namespace Game {
class ShowRoomItem;
}

namespace Scenes {

/// What the showroom's panels need of it, beyond what the hub holds.
struct Showroom {
    Ref<ShowRoomItem> customizationPodium;
    Ref<WidgetGroup> joystickCanvas;
    std::array<Ref<SceneObject>, 3> guideArrows;  ///< On the floor from the door to the first podium; hidden.
};

/// The hall with its podiums, unlock areas and walker, and the garage-value bar. The hall stays inactive, with no
/// meshes and no navigation mesh, until one of its two cameras is turned on.
Showroom BuildShowroom(GameManager& hub);

}  // namespace Scenes
