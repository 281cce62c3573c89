#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin::Sdk::Varix {

/// Picks out analytics events by exact name and category; "*" matches any.
struct AnalyticsEventPredicate {
    static constexpr const char* kAny = "*";

    std::string eventName;
    std::string categoryName = kAny;

    bool Match(std::string_view event, std::string_view category) const {
        return (eventName == kAny || eventName == event) && (categoryName == kAny || categoryName == category);
    }

    bool operator==(const AnalyticsEventPredicate&) const = default;
};

/// The A/B variants and the segments that the player is in.
struct SegmentationInfo {
    std::vector<std::string> variantIds;
    std::vector<std::string> segmentNames;
    std::optional<std::string> segmentBitArray = "";  ///< In the server's own encoding.
    /// Events after which the segments may have changed.
    std::vector<AnalyticsEventPredicate> segmentationEventPredicates;

    bool operator==(const SegmentationInfo&) const = default;
};

}  // namespace Tavrin::Sdk::Varix
