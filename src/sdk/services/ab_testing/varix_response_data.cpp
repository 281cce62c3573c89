/*
 * Converts an A/B configuration between the server's answer, the record in memory and the JSON
 * text of the cache. `ToJson` and `Parse` have to agree on the member names, since one reads what
 * the other wrote. The server gives each event predicate as a single string, which is split here;
 * the JSON keeps event and category as separate members.
 */
#include "sdk/services/ab_testing/varix_response_data.hpp"

#include "sdk/services/foundation/json_members.hpp"
#include "sdk/services/live_ops/live_ops_messages.hpp"

namespace Tavrin::Sdk::Varix {

using namespace JsonMembers;

VarixResponseData VarixResponseData::FromLiveOpsConfiguration(const LiveOpsConfiguration& configuration) {
    VarixResponseData data;
    data.variantIds = configuration.variantIds;
    data.configHash = configuration.hash;
    data.config = configuration.config;
    // Without segmentation the lists stay empty and `segmentBitArray` stays unset.
    if (const auto& segmentation = configuration.segmentation) {
        data.segmentNames = segmentation->segmentNames;
        data.segmentBitArray = segmentation->segmentBitArray;
        for (const std::string& name : segmentation->segmentationEventNames) {
            // A name with more than one colon is skipped, and the others still count.
            if (const auto predicate = ParseEventPredicate(name))
                data.segmentationEventPredicates.push_back(*predicate);
        }
    }
    return data;
}

std::optional<AnalyticsEventPredicate> VarixResponseData::ParseEventPredicate(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return AnalyticsEventPredicate{std::string(text)};
    if (colon != text.rfind(':')) return std::nullopt;
    // With `shop:buy` the colon is at 4, giving category `shop` and event `buy`. Plain `buy` has
    // already returned with category `*`, and `a:b:c` has given none, because its first colon is
    // at 1 and its last at 3.
    return AnalyticsEventPredicate{std::string(text.substr(colon + 1)), std::string(text.substr(0, colon))};
}

std::optional<VarixResponseData> VarixResponseData::Parse(std::string_view text) {
    // No larger than an answer that would be taken, since a cache is one.
    const Json json = LiveOpsConfigResponse::ParseWithinLimits(text);
    if (json.is_null()) return std::nullopt;

    VarixResponseData data;
    data.variantIds = Texts(json, "VariantIds");
    data.segmentNames = Texts(json, "SegmentNames");
    data.segmentBitArray = Text(json, "SegmentBitArray");
    for (const Json& predicate : Elements(json, "SegmentationEventPredicates")) {
        data.segmentationEventPredicates.push_back(
            {Text(predicate, "eventName").value_or(""),
             Text(predicate, "categoryName").value_or(AnalyticsEventPredicate::kAny)});
    }
    data.configHash = Text(json, "ConfigHash");
    data.config = Object(json, "Config");
    return data;
}

std::string VarixResponseData::ToJson() const {
    // Starts as an array, so that an empty list is written as `[]` and not as null.
    Json predicates = Json::array();
    for (const AnalyticsEventPredicate& predicate : segmentationEventPredicates) {
        predicates.push_back({{"eventName", predicate.eventName}, {"categoryName", predicate.categoryName}});
    }
    const Json json{{"VariantIds", variantIds},
                    {"SegmentNames", segmentNames},
                    {"SegmentBitArray", OrNull(segmentBitArray)},
                    {"SegmentationEventPredicates", predicates},
                    {"ConfigHash", OrNull(configHash)},
                    {"Config", config ? *config : Json()}};
    // Throws when a string is not valid UTF-8; the cache's `Save` catches and logs that.
    return json.dump();
}

}  // namespace Tavrin::Sdk::Varix
