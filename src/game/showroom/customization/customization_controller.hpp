#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "game/showroom/customization/customization_item.hpp"

namespace Game {

class CustomizationUIController;
class ShowRoomItem;
class ShowroomCarEntity;

/// Holds the parts that cars can be fitted with. Its lists line up with every car's own rims and spoilers.
class CustomizationController : public Component {
public:
    /// Where the car of a regular podium is taken while it is worked on.
    Ref<ShowRoomItem> customizationPodium;
    Ref<CustomizationUIController> customizationUiController;
    std::vector<CustomizationItem> rimList, spoilerList, windowList;
    std::vector<Color> windowColorList;

    // Of the podium that the walker reached last.
    Ref<ShowroomCarEntity> assignedShowroomCar;
    int interactedItemIndexInSaveData = 0;

    /// Makes the panel ready for the car that is about to be viewed.
    void InitializeCustomizationUI();

    const std::vector<CustomizationItem>& PartsOf(CustomizationType type) const;
    const CustomizationItem& GetRimByIndex(int index) const { return rimList.at(index); }
    const CustomizationItem& GetSpoilerByIndex(int index) const { return spoilerList.at(index); }
    const CustomizationItem& GetWindowByIndex(int index) const { return windowList.at(index); }
};

}  // namespace Game
