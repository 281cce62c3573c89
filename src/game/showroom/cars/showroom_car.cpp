#include "game/showroom/cars/showroom_car.hpp"

#include "engine/storage/key_value_store.hpp"

namespace Game {

void ShowroomCar::OnEnable() {
    const auto revealed = [](int index) { return Store().GetInt(fmt::format("Enabled_{}", index)) != 0; };
    const bool shown = revealed(primaryCarIndex) || revealed(secondaryCarIndex);
    model->SetActive(shown);
    dustSheet->SetActive(!shown);
}

}  // namespace Game
