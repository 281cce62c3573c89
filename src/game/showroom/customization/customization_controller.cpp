/*
 * Hands the panel the controller that owns the part lists, and picks the list for a kind of part,
 * with windows as the remaining case.
 */
#include "game/showroom/customization/customization_controller.hpp"

#include "game/showroom/customization/customization_ui_controller.hpp"

namespace Game {

void CustomizationController::InitializeCustomizationUI() { customizationUiController->InitializeUI(*this); }

const std::vector<CustomizationItem>& CustomizationController::PartsOf(CustomizationType type) const {
    if (type == CustomizationType::Rim) return rimList;
    return type == CustomizationType::Spoiler ? spoilerList : windowList;
}

}  // namespace Game
