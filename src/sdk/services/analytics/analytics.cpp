/*
 * Reports the player's progress and keeps the saved history in step with it. A level's start opens
 * an attempt in the database, and its completion reads the current level from there, reports it
 * and then records the win. Times come from the gameplay clock, so they count play and not the
 * calendar. Events leave through `AnalyticsEventTracker`, which gives back the id that the callers
 * here return.
 */
#include "sdk/services/analytics/analytics.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "sdk/services/analytics/analytics_database.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "sdk/services/analytics/gameplay_clock.hpp"
#include "sdk/services/analytics/player_monetization_profile.hpp"
#include "sdk/services/analytics/standard_events.hpp"
#include "sdk/services/attribution/attribution_ad_view_event_manager.hpp"
#include "sdk/services/attribution/attribution_event_counter.hpp"
#include "sdk/services/attribution/attribution_events.hpp"
#include "sdk/services/foundation/saved_count.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

template <class Event>
EventId Track(Event event, EventData extra = {}) {
    event.extraParameters = std::move(extra);
    return AnalyticsEventTracker::TrackEvent(std::move(event));
}

// Only the first win sets `completedAt` and sends `LevelFirstCompletion`; later wins just raise
// `previousWins`. `lastTryWins` is set either way, since `LevelStarted` reads it to begin a new
// count of attempts.
void RecordWin(int levelId) {
    AnalyticsDatabase& database = Analytics::Database();
    LevelAnalytics& level = database.levelHistory.Level(levelId);
    level.lastTryWins = true;
    if (level.IsCompleted()) {
        level.previousWins = OneMore(level.previousWins);
        return database.Save();
    }
    level.previousWins = 0;
    level.completedAt = Analytics::Clock().TotalGameplaySeconds();
    // A win with no recorded start still counts as one attempt. Its duration is then 0, as
    // `startedAt` is empty.
    level.attempts = std::max(level.attempts, 1);
    database.Save();
    // The duration runs from the latest start: started at 100 and won at 160 gives 60, however
    // many attempts came before.
    Track(Tracked::LevelFirstCompletion(levelId, level.Duration(), level.attempts));
}

}  // namespace

EventId Analytics::DesignEvent(std::string name, DesignDimensions dimensions) {
    return Track(Tracked::DesignEvent(std::move(name), std::move(dimensions)));
}

EventId Analytics::LevelStarted(int levelId, EventData extra) {
    LevelHistory& history = Database().levelHistory;
    // Set before `Level` is called, because adding a record may drop the lowest id that isn't
    // current. With levels 101 to 200 stored, a new record for level 5 would otherwise be erased
    // at once and the reference to it left dangling.
    history.currentLevelId = levelId;
    LevelAnalytics& level = history.Level(levelId);
    // After a win the count begins again at 1; after a try that wasn't won it goes on from the
    // stored value.
    level.attempts = level.lastTryWins ? 1 : OneMore(level.attempts);
    level.lastTryWins = false;
    level.startedAt = Clock().TotalGameplaySeconds();
    Database().Save();
    return Track(Tracked::LevelStarted(levelId), std::move(extra));
}

EventId Analytics::LevelCompleted(EventData extra) {
    const int levelId = CurrentLevelId();
    // Tracked ahead of `RecordWin`, so that a first win reports `LevelCompleted` and then
    // `LevelFirstCompletion`.
    const EventId eventId = Track(Tracked::LevelCompleted(levelId), std::move(extra));
    AttributionEventCounter::SetValue(AttributionEventCounter::EventType::LevelAchieved, levelId);
    AttributionEvents::TrackLevelCompleted(levelId);
    RecordWin(levelId);
    return eventId;
}

EventId Analytics::MainMenuLoaded(EventData extra) {
    return Track(Tracked::MainMenuLoaded(Clock().TotalGameplaySeconds()), std::move(extra));
}

EventId Analytics::GameplayStarted(EventData extra) {
    return Track(Tracked::GameplayStarted(Clock().TotalGameplaySeconds()), std::move(extra));
}

void Analytics::RewardedAdSuggested(const std::string& placementName, EventData extra) {
    Track(Tracked::RewardedAdSuggested(placementName, CurrentLevelId()), std::move(extra));
}

void Analytics::TrackAdRevenue(const AdRevenueData& data) {
    // The record is copied into the closure, since the caller's reference may be gone when the
    // main thread runs it. The call then enters here again and passes this check.
    if (!IsMainThread()) return PostToMainThread([data] { TrackAdRevenue(data); });
    Service<PlayerMonetizationProfile>().TrackRevenue(data);
    AnalyticsEventTracker::TrackAdRevenue(data);
    Service<AttributionAdViewEventManager>().OnAdRevenue(data);
}

void Analytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    if (Database().userProperties.Set(name, value)) Database().Save();
}

int Analytics::CurrentLevelId() { return Database().levelHistory.currentLevelId; }
int Analytics::RewardedAdsWatched() { return Database().adsHistory.rewardedAdsWatched; }
int Analytics::InterstitialAdsWatched() { return Database().adsHistory.interstitialAdsWatched; }
std::map<std::string, std::string> Analytics::GetUserProperties() { return Database().userProperties.values; }
AnalyticsDatabase& Analytics::Database() { return Service<AnalyticsDatabase>(); }
GameplayClock& Analytics::Clock() { return Service<GameplayClock>(); }

}  // namespace ZizudaRovaz::TavrinCorvel
