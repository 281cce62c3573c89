/*
 * Writes the data that goes with an ad as one compact line of JSON. Both forms start from
 * MembersOf; the full-screen one adds its own members and then the user properties.
 */
#include "sdk/ads/mediation_analytics/ad_custom_data.hpp"

#include <nlohmann/json.hpp>

#include "sdk/services/analytics/event_data.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

using ZizudaRovaz::TavrinCorvel::EventData;

EventData MembersOf(const BannerCustomData& data) {
    return {{"placement", data.placementName},
            {"impression_id", data.impressionId},
            {"varixid", data.varixId},
            {"segment_bit_array", data.segmentBitArray}};
}

// A text that is not UTF-8 must not cost the player the ad.
std::string TextOf(const EventData& members) {
    // The default handler throws on invalid UTF-8; this one writes U+FFFD in its place.
    return members.ToJson().dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string BannerCustomData::ToJsonString() const { return TextOf(MembersOf(*this)); }

// Hides the base's method without overriding it: a call through a BannerCustomData reference
// writes only the four common members.
std::string AdCustomData::ToJsonString() const {
    EventData members = MembersOf(*this);
    members.Merge({{"total_playtime", totalPlayTime}, {"level", level}, {"app_version", appVersion}});
    for (const auto& [name, value] : userProperties) {
        // A user property named "level" is dropped here, and the number set above stays.
        if (members.Find(name) == nullptr) members.Set(name, value);
    }
    return TextOf(members);
}

}  // namespace Tavrin::Sdk::MediationMax
