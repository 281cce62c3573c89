#include "sdk/services/analytics_backend/properties_provider.hpp"

#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/analytics/analytics_database.hpp"

namespace ZizudaRovaz::TavrinCorvel {

EventData AnalyticsUserPropertiesProvider::GetProperties() const {
    const auto& levels = Analytics::Database().levelHistory.levels;
    const auto record = levels.find(Analytics::CurrentLevelId());
    const LevelAnalytics level = record == levels.end() ? LevelAnalytics() : record->second;

    EventData properties;
    for (const auto& [name, value] : Analytics::GetUserProperties()) properties.Set(name, value);
    properties.Merge({{"tavrin_current_level", Analytics::CurrentLevelId()},
                      {"tavrin_rv_watched_count", Analytics::RewardedAdsWatched()},
                      {"tavrin_is_watched_count", Analytics::InterstitialAdsWatched()},
                      {"tavrin_previous_wins", level.previousWins},
                      {"tavrin_level_attempts", level.attempts}});
    return properties;
}

}  // namespace ZizudaRovaz::TavrinCorvel
