/*
 * Reads the price list of one kind of part from remote JSON and accepts it only as a whole. One
 * bad row, or too few rows, drops the entire remote list, and the default list is then read by the
 * same path.
 */
#include "game/showroom/customization/part_prices.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/storage/data_node.hpp"
#include "engine/text/strings.hpp"
#include "game/core/remote_variables/default_part_prices.hpp"
#include "game/core/remote_variables/dvr.hpp"

namespace Game {
namespace {

struct PriceSource {
    const char* key;
    std::string (*remote)();
    const std::string& (*fallback)();
};

/// By `CustomizationType`.
constexpr PriceSource kSources[] = {
    {"RIMS_CONFIG", DVR::RIMS_CONFIG, DefaultPartPrices::Rims},
    {"SPOILERS_CONFIG", DVR::SPOILERS_CONFIG, DefaultPartPrices::Spoilers},
    {"WINDOWS_CONFIG", DVR::WINDOWS_CONFIG, DefaultPartPrices::Windows},
};

CustomizationItemExtended ReadItem(const DataNode& row) {
    const CustomizationItemExtended item{
        .name = row.Get<std::string>("name", ""),
        .itemIndex = row.Get("itemIndex", 0),
        .purchaseType = row["purchaseType"].AsEnum<PurchaseType>({"Money", "Reward"}),
        .cost = row.Get<float>("cost"),
    };
    // `CustomizationButton::Buy` subtracts the cost, so -5 would pay the player 5. NaN passes the
    // comparison with 0 and is caught by `isfinite`.
    if (item.cost < 0 || !std::isfinite(item.cost)) row["cost"].Fail("must be 0 or more");
    return item;
}

std::vector<CustomizationItemExtended> ReadList(std::string_view json, const char* key, std::size_t count) {
    // Some dashboards deliver the list with its quotes escaped twice over.
    const DataNode list = DataNode::Parse(ReplaceAll(json, R"(\\")", R"(")"), key);
    std::vector<CustomizationItemExtended> items = list.ReadRows(ReadItem);
    // Five prices for six parts fail; eight prices pass, and the two extra ones are returned as
    // well.
    if (items.size() < count) list.Fail(fmt::format("has {} items for {} parts", items.size(), count));
    return items;
}

}  // namespace

std::vector<CustomizationItemExtended> ReadPartPrices(CustomizationType type, std::size_t count) {
    const PriceSource& source = kSources[static_cast<int>(type)];
    try {
        return ReadList(source.remote(), source.key, count);
    } catch (const DataError& error) {
        Log::Error("{}; using the default prices", error.what());
        // This read is outside the try block, so an error in the default list goes on to the
        // caller.
        return ReadList(source.fallback(), source.key, count);
    }
}

}  // namespace Game
