#pragma once

#include <string_view>

#include "engine/render/sprite.hpp"
#include "game/showroom/cars/showroom_car_data.hpp"

namespace Game {

/// As it is spelt in saved keys and design events.
constexpr std::string_view NameOf(CustomizationType type) {
    constexpr std::string_view kNames[] = {"Rim", "Spoiler", "Window"};
    return kNames[static_cast<int>(type)];
}

/// A part that can be fitted to a car.
struct CustomizationItem {
    float cost = 0;  ///< What it adds to the car's price.
    Sprite icon;
};

}  // namespace Game
