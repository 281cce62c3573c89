/*
 * Builds the defaults of the remote variables whose value is a JSON text, and holds one long list
 * of names. Small helpers assemble ordered documents and print them indented. Each JSON default is
 * built on the first call, kept in a function-local static and handed to Text as the answer for
 * when the store has none. The part price and diorama defaults also have functions of their own,
 * which give the default without asking the store.
 */
#include "game/core/remote_variables/dvr.hpp"

#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/core/remote_variables/default_dioramas.hpp"
#include "game/core/remote_variables/default_part_prices.hpp"

namespace Game {
namespace {

using Document = nlohmann::ordered_json;

// The same form in which the store hands out a delivered object or array.
std::string Indented(const Document& document) { return document.dump(2); }

using Price = std::pair<const char*, int>;
Price Money(int amount) { return {"Money", amount}; }
// For this purchase type the cost is a number of videos, not an amount of money.
Price Videos(int count) { return {"Reward", count}; }

// The position in the list becomes both itemIndex and the number in the name, so order matters.
// The fourth entry of Rims, Videos(1), becomes name item3, itemIndex 3, purchaseType Reward and
// cost 1.
std::string PartPrices(std::initializer_list<Price> prices) {
    Document items = Document::array();
    for (const auto& [purchaseType, cost] : prices) {
        const std::size_t index = items.size();
        // A list of pairs that each start with a string becomes a JSON object, not an array.
        items.push_back({{"name", "item" + std::to_string(index)},
                         {"itemIndex", index},
                         {"purchaseType", purchaseType},
                         {"cost", cost}});
    }
    return Indented(items);
}

Document FreeReward(const char* type, int amount) { return {{"rewardType", type}, {"amount", amount}}; }

Document Diorama(const char* name, std::initializer_list<int> costs, std::initializer_list<int> steps) {
    return {{"dioramaName", name}, {"levelCosts", costs}, {"levelSteps", steps}};
}

Document AdUnit(const char* id, bool isHighValue) { return {{"AdUnitId", id}, {"IsHighValue", isHighValue}}; }

// Fields passed in settings are printed before the shared ones, as the document keeps insertion
// order. A field with the name of a shared one would be overwritten.
std::string Waterfall(std::initializer_list<Document> adUnits, Document settings = Document::object()) {
    settings["MaxWaterfallAttempts"] = 3;
    settings["ExtraLoadAttempts"] = 2;
    settings["ExtraLoadDelay"] = {{"InitialValue", 500}, {"GrowthRate", 0.5}};
    // The explicit array type keeps the banner's single ad unit a list of one.
    settings["Ads"] = Document::array_t(adUnits);
    return Indented(settings);
}

}  // namespace

// The static lives until the program ends, so a caller may keep the reference.
const std::string& DefaultPartPrices::Rims() {
    static const std::string prices =
        PartPrices({Money(5000), Money(20000), Money(30000), Videos(1), Videos(2), Videos(2)});
    return prices;
}

const std::string& DefaultPartPrices::Spoilers() {
    static const std::string prices =
        PartPrices({Money(5000), Money(20000), Money(30000), Money(40000), Videos(1), Videos(1), Videos(1)});
    return prices;
}

const std::string& DefaultPartPrices::Windows() {
    static const std::string prices = PartPrices({Money(50), Money(15000), Money(20000), Videos(1), Videos(1)});
    return prices;
}

// Inside a member function __func__ is the bare name, here RIMS_CONFIG, with no class in front, so
// it serves as the key.
std::string DVR::RIMS_CONFIG() { return Text(__func__, DefaultPartPrices::Rims()); }
std::string DVR::SPOILERS_CONFIG() { return Text(__func__, DefaultPartPrices::Spoilers()); }
std::string DVR::WINDOWS_CONFIG() { return Text(__func__, DefaultPartPrices::Windows()); }

std::string DVR::SHOP_FREE_REWARDS() {
    static const std::string rewards = Indented(Document::array(
        {FreeReward("Money", 5000), FreeReward("Money", 10000), FreeReward("Money", 30000), FreeReward("SkipIt", 1)}));
    return Text(__func__, rewards);
}

// The one pair in double braces makes an object whose single field, dioramas, holds the list in
// order.
const std::string& DefaultDioramas() {
    static const std::string dioramas =
        Indented({{"dioramas", Document::array({Diorama("Forest", {100, 200, 300}, {1, 2, 3}),
                                                Diorama("Desert", {400, 600, 1000}, {2, 3, 5}),
                                                Diorama("Island", {900, 1500, 1800}, {3, 5, 6})})}});
    return dioramas;
}

std::string DVR::DIORAMA_SIZE_AND_ORDER() { return Text(__func__, DefaultDioramas()); }

std::string DVR::TIMERACE_OPPONENTNAMES() { return Text(__func__, "Mila,Jonas,Aiko,Mateo,Zara,Felix,Noor,Oscar"); }

std::string DVR::APPHARBR_SDK() {
    static const std::string settings = Indented({{"Enabled", false},
                                                  {"AndroidApiKey", ""},
                                                  {"IosApiKey", ""},
                                                  {"IsDebug", false},
                                                  {"MonitorRewardedAds", false},
                                                  {"MonitorInterstitialAds", false},
                                                  {"MonitorBannerAds", false}});
    return Text(__func__, settings);
}

std::string DVR::WATERFALL_BANNER() {
    static const std::string waterfall =
        Waterfall({AdUnit("00000000000000b1", false)},
                  {{"DefaultBannerStyle", {{"Position", "Bottom"}, {"BackgroundColor", "#00000000"}}}});
    return Text(__func__, waterfall);
}

// The high-value ad unit comes first in the list, here and in the rewarded waterfall.
std::string DVR::WATERFALL_INTERSTITIAL() {
    static const std::string waterfall =
        Waterfall({AdUnit("00000000000000c1", true), AdUnit("00000000000000c2", false)});
    return Text(__func__, waterfall);
}

std::string DVR::WATERFALL_REWARDED() {
    static const std::string waterfall =
        Waterfall({AdUnit("00000000000000d1", true), AdUnit("00000000000000d2", false)});
    return Text(__func__, waterfall);
}

}  // namespace Game
