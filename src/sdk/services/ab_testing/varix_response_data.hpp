#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/services/ab_testing/segmentation_info.hpp"
#include "sdk/services/foundation/json.hpp"

namespace Tavrin::Sdk::Varix {

struct LiveOpsConfiguration;

/// One A/B configuration, as the cache and the shipped default response hold it. An absent list reads as empty.
struct VarixResponseData {
    std::vector<std::string> variantIds;
    std::vector<std::string> segmentNames;
    std::optional<std::string> segmentBitArray;
    std::vector<AnalyticsEventPredicate> segmentationEventPredicates;
    std::optional<std::string> configHash;
    std::shared_ptr<const Json> config;  ///< The parameters: an object, or null when absent.

    static VarixResponseData FromLiveOpsConfiguration(const LiveOpsConfiguration& configuration);

    /// Reads "category:event" or "event"; none when there are more colons.
    static std::optional<AnalyticsEventPredicate> ParseEventPredicate(std::string_view text);

    /// None for the literal `null`. Throws on anything else that is not this record, and on a record with more members
    /// or bytes than an answer of the server may have.
    static std::optional<VarixResponseData> Parse(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Tavrin::Sdk::Varix
