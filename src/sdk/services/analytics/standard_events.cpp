/*
 * Builds the data of design events and rewarded ads, and the colon-separated name under which a
 * suggested ad is reported.
 */
#include "sdk/services/analytics/standard_events.hpp"

#include <fmt/format.h>

#include "sdk/services/analytics/ad_revenue_data.hpp"

namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics {

EventData DesignEvent::GetData() const {
    EventData data;
    int number = 1;
    for (const auto* key :
         {&dimensions_.key1, &dimensions_.key2, &dimensions_.key3, &dimensions_.key4, &dimensions_.key5}) {
        if (!key->empty()) data.Set(fmt::format("key{}", number), *key);
        // Counts empty keys too, so a key keeps its number: with only the first and third filled,
        // the data holds key1 and key3.
        ++number;
    }
    // A score of 0 is sent; only an absent one is left out.
    if (dimensions_.score) data.Set("score", *dimensions_.score);
    return data;
}

RewardedAdEvent::RewardedAdEvent(const std::string& placementName, int levelId)
    : AdEvent(placementName, kRewardedVideoAdTypeName), levelId(levelId) {
    properties.Merge({{"LevelId", levelId}, {"RewardedAdName", placementName}});
}

DesignEventFormat RewardedAdSuggested::ToGameAnalyticsFormat() const {
    // Placement "Shop" on level 3 gives "Rewarded:Suggested:Shop:3".
    return {fmt::format("Rewarded:Suggested:{}:{}", placementName, levelId)};
}

}  // namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics
