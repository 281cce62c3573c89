/*
 * Turns one ad impression's earnings into event data. The text fields go over unchanged under
 * fixed keys, while the amount passes through `RevenueText`, so that revenue is reported as text
 * too.
 */
#include "sdk/services/analytics/ad_revenue_data.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {

EventData AdRevenueData::ToEventData() const {
    return {{"ad_platform", adPlatform},
            {"currency", currency},
            {"revenue", RevenueText(revenue)},
            {"network_name", networkName},
            {"ad_type", adType},
            {"ad_group_type", adGroupType},
            {"impression_id", impressionId},
            {"ad_placement_name", adPlacamentName},
            {"ad_unit_id", adUnitId},
            {"ad_unit_name", adUnitName},
            {"ad_group_id", adGroupId},
            {"ad_group_name", adGroupName},
            {"ad_group_priority", adGroupPriority},
            {"precision", precision},
            {"placement_id", placementId}};
}

std::string RevenueText(double revenue) {
    constexpr const char* kLargest = "79228162514264337593543950335";
    constexpr int kSignificantDigits = 15;
    constexpr int kMostDecimals = 28;

    if (std::isnan(revenue)) {
        Tavrin::LoggerFactory::Create<AdRevenueData>()->LogError(
            fmt::format("Error converting double to decimal value: {} {}", revenue, "It is not a number."));
        return "0";
    }
    // 2^96 is one more than `kLargest`, so larger amounts and infinity take that text, with their
    // sign.
    if (std::abs(revenue) >= 0x1p96) return fmt::format("{}{}", revenue < 0 ? "-" : "", kLargest);
    if (revenue == 0) return "0";

    // 0.0123 counts as -1 whole digits and gets 16 decimals; 1234.5 counts as 4 and gets 11. At
    // least one decimal is written, so the zeros cut below lie behind the point: 1e20 loses ".0"
    // but keeps its own zeros.
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(revenue)))) + 1;
    std::string text = fmt::format("{:.{}f}", revenue, std::clamp(kSignificantDigits - wholeDigits, 1, kMostDecimals));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace ZizudaRovaz::TavrinCorvel
