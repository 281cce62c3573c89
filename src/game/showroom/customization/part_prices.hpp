#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/showroom/customization/customization_item.hpp"

namespace Game {

enum class PurchaseType { Money, Reward };

/// How one part is bought: an item of a remote price list. Only its place in the list says which part it means.
struct CustomizationItemExtended {
    std::string name;
    int itemIndex = 0;
    PurchaseType purchaseType = PurchaseType::Money;
    float cost = 0;  ///< Money, or a number of videos or tickets.
};

/// The remote price list of that kind of part. One that doesn't parse, has a cost below 0 or is shorter than `count` is
/// logged, and the default one is used.
std::vector<CustomizationItemExtended> ReadPartPrices(CustomizationType type, std::size_t count);

}  // namespace Game
