#pragma once

#include "engine/ui/widget.hpp"
#include "scenes/showroom/floor_plan.hpp"
#include "scenes/showroom/showroom.hpp"

// The builders that `BuildShowroom` is made of.
namespace Game {
class ShowroomCarEntity;
class ShowroomHall;
class UnlockableItem;
}  // namespace Game

namespace Scenes {

/// The walker and the segway are larger than life, to be seen among the cars.
inline constexpr float kWalkerScale = 1.4f;

/// One side of one row.
struct Place {
    SceneObject& object;  ///< In its middle, unturned.
    float side;           ///< -1 on the left of the aisle, 1 on the right.
    Color accent;
    const PlacePlan& plan;
};

// podium_places.cpp

ShowRoomItem& BuildLevelPodium(const Place& place);
/// One that money or a video opens.
UnlockableItem& BuildLockedPodium(const Place& place);
ShowRoomItem& BuildCustomizationPodium(const Place& place);
void BuildSpecialCar(const Place& place);

// extra_places.cpp. `page` takes the buttons of the areas when they are free.

void BuildDecorationArea(const Place& place, Widget& page);
void BuildSegwayArea(const Place& place, Widget& page, CharMovement& walker);

// cars.cpp

/// The car templates and the paint tables.
void StockCars(ShowroomController& controller);
ShowroomCarEntity& BuildShowroomCar(SceneObject& parent, int modelId);
void BuildDisplayCar(SceneObject& stand, std::array<int, 2> models, Color accent);

// walker.cpp

/// A hidden camera that sees only the showroom, and opens the hall while it is on.
SceneObject& BuildHallCamera(SceneObject& parent, std::string name, ShowroomHall& hall, float fieldOfView);
CharMovement& BuildShowroomWalker(SceneObject& parent, Vec3 start, ShowroomHall& hall, Widget& joystickPage);

// garage_value_bar.cpp

void BuildGarageValueBar(GameManager& hub);

}  // namespace Scenes
