/*
 * Shows the model if either car index has a saved reveal mark, and otherwise the dust sheet.
 */
#include "game/showroom/cars/showroom_car.hpp"

#include "game/core/hub/saved_keys.hpp"

namespace Game {

void ShowroomCar::OnEnable() {
    const auto revealed = [](int index) { return Saved::Int(Saved::RevealedKey(index)) != 0; };
    const bool shown = revealed(primaryCarIndex) || revealed(secondaryCarIndex);
    model->SetActive(shown);
    dustSheet->SetActive(!shown);
}

}  // namespace Game
