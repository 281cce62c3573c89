#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/services/analytics/ad_revenue_data.hpp"
#include "sdk/services/analytics/analytics_event.hpp"
#include "sdk/services/analytics/design_dimensions.hpp"

namespace ZizudaRovaz::TavrinCorvel {

class AnalyticsDatabase;
class GameplayClock;

/// How the game reports what the player does. It can be used at any time, on the main thread. `extra` is added to
/// the event's own data.
class Analytics {
public:
    /// `name` is words joined by ":".
    static EventId DesignEvent(std::string name, DesignDimensions dimensions = {});

    /// Makes the level, counted from 1, the current one and counts an attempt at it.
    static EventId LevelStarted(int levelId, EventData extra = {});
    /// For the level last started.
    static EventId LevelCompleted(EventData extra = {});

    static EventId MainMenuLoaded(EventData extra = {});
    static EventId GameplayStarted(EventData extra = {});

    /// A rewarded video is being offered at that placement.
    static void RewardedAdSuggested(const std::string& placementName, EventData extra = {});

    /// Hands a record to the monetization profile, the services and the attribution ad-view counter. Any thread.
    static void TrackAdRevenue(const AdRevenueData& data);

    /// 0 until a level starts.
    static int CurrentLevelId();
    static int RewardedAdsWatched();
    static int InterstitialAdsWatched();

    /// No value removes the property. One that breaks the limits is logged and refused.
    static void SetUserProperty(const std::string& name, const std::optional<std::string>& value);
    static std::map<std::string, std::string> GetUserProperties();

    /// Impressions have no ids of the SDK's own.
    static std::optional<std::string> GetCurrentImpressionIdFor(const std::string& /*placement*/) { return {}; }

    static AnalyticsDatabase& Database();
    static GameplayClock& Clock();
};

}  // namespace ZizudaRovaz::TavrinCorvel
