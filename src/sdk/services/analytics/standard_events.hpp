/*
 * Defines the events as small types that hand a category and their named properties to
 * `AnalyticsEvent` when constructed. Most carry nothing else. Design and ad events also keep
 * fields, because they build their data or their GameAnalytics format from them later. The
 * property names are what receivers see, so renaming one changes the reported data.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/services/analytics/analytics_event.hpp"
#include "sdk/services/analytics/design_dimensions.hpp"

/// The events of the game's own calls and of start-up. Times are in seconds unless named otherwise.
namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics {

// Unlike the other events here, it gets its name from the caller at run time, and that name is
// what sampling and reporting see through `EventName`.
class DesignEvent : public AnalyticsEvent {
public:
    explicit DesignEvent(std::string name, DesignDimensions dimensions = {})
        : AnalyticsEvent(EventCategory::kDesignEvent), name_(std::move(name)), dimensions_(std::move(dimensions)) {}

    std::string EventName() const override { return name_; }
    /// Only the dimensions.
    EventData GetData() const override;
    // This format always has a number, so a missing score becomes 0 here, while `GetData` omits
    // it. The keys are not passed on.
    DesignEventFormat ToGameAnalyticsFormat() const override { return {name_, dimensions_.score.value_or(0)}; }

private:
    std::string name_;
    DesignDimensions dimensions_;
};

struct LevelStarted : AnalyticsEvent {
    explicit LevelStarted(int levelId) : AnalyticsEvent(EventCategory::kProgressionEvent, {{"LevelId", levelId}}) {}
};

struct LevelCompleted : AnalyticsEvent {
    explicit LevelCompleted(int levelId) : AnalyticsEvent(EventCategory::kProgressionEvent, {{"LevelId", levelId}}) {}
};

struct LevelFirstCompletion : AnalyticsEvent {
    // `levelDuration` and `attempts` are both whole numbers, so the compiler accepts them in the
    // wrong order.
    LevelFirstCompletion(int levelId, std::int64_t levelDuration, int attempts)
        : AnalyticsEvent(EventCategory::kProgressionEvent,
                         {{"LevelId", levelId}, {"LevelDuration", levelDuration}, {"Attempts", attempts}}) {}
};

/// A moment of the session, stamped with a count of seconds.
struct GameplayTimeEvent : AnalyticsEvent {
    explicit GameplayTimeEvent(std::int64_t totalGameplaySeconds)
        : AnalyticsEvent(EventCategory::kSessionEvent, {{"TotalGameplaySeconds", totalGameplaySeconds}}) {}
};

// Adds nothing to its base: this event and the next two differ by type alone.
struct MainMenuLoaded : GameplayTimeEvent {
    using GameplayTimeEvent::GameplayTimeEvent;
};

struct GameplayStarted : GameplayTimeEvent {
    using GameplayTimeEvent::GameplayTimeEvent;
};

struct TavrinCorvelInitialized : GameplayTimeEvent {
    using GameplayTimeEvent::GameplayTimeEvent;
};

struct GameLaunched : AnalyticsEvent {
    GameLaunched() : AnalyticsEvent(EventCategory::kSessionEvent) {}
};

struct SessionStarted : AnalyticsEvent {
    // The offline time is in minutes, unlike the seconds of the other events, and may have a
    // fraction.
    SessionStarted(int sessionNumber, float offlineMinutes)
        : AnalyticsEvent(EventCategory::kSessionEvent,
                         {{"SessionNumber", sessionNumber}, {"OfflineTime", offlineMinutes}}) {}
};

struct SessionPlayed : AnalyticsEvent {
    // The length is in whole seconds.
    SessionPlayed(int sessionNumber, std::int64_t sessionLength)
        : AnalyticsEvent(EventCategory::kSessionEvent,
                         {{"SessionNumber", sessionNumber}, {"SessionLength", sessionLength}}) {}
};

struct NetworkReachability : AnalyticsEvent {
    // The state is sent as one of two words, not as a flag. `EventValue` has a constructor for
    // `const char*`, without which the literal would turn into a bool.
    explicit NetworkReachability(bool isReachable)
        : AnalyticsEvent(EventCategory::kSystemEvent, {{"Reachability", isReachable ? "reachable" : "not_reachable"}}) {
    }
};

struct AudioMuteStatus : AnalyticsEvent {
    // Here the state does go out as a flag.
    explicit AudioMuteStatus(bool isMuted) : AnalyticsEvent(EventCategory::kSystemEvent, {{"IsMuted", isMuted}}) {}
};

/// A request to the live-operations server has ended; `error` is none when it succeeded. Of the duration it carries
/// only the milliseconds within its last second, 0 to 999, as the backend's readers expect.
struct EngineRequestEvent : AnalyticsEvent {
    // "Success" is derived from `error`, so the two cannot disagree. On success "Error" stays in
    // the list with no value, which becomes null in JSON. A request of 2.5 seconds reports 500
    // milliseconds.
    EngineRequestEvent(const std::string& requestPath, const std::string& userId,
                       const std::optional<std::string>& error, std::chrono::duration<double> duration)
        : AnalyticsEvent(
              EventCategory::kRemoteConfigurationFetchEvent,
              {{"RequestPath", requestPath},
               {"LiveopsUserId", userId},
               {"Error", error},
               {"Success", !error},
               {"RequestTimeMilliseconds", std::chrono::floor<std::chrono::milliseconds>(duration).count() % 1000}}) {}
};

/// The base of the events about one ad.
class AdEvent : public AnalyticsEvent {
protected:
    // The base is constructed before the member, so it copies the name before the move empties it.
    // "ImpressionId" starts without a value; a later `Set` fills it in and keeps its place.
    AdEvent(std::string placementName, const std::string& adType)
        : AnalyticsEvent(EventCategory::kAdEvent,
                         {{"PlacementName", placementName}, {"AdType", adType}, {"ImpressionId", {}}}),
          placementName(std::move(placementName)) {}

    // Kept beside the "PlacementName" property so that subclasses can build texts from it.
    std::string placementName;
};

// Adds the level, and repeats the placement under "RewardedAdName".
class RewardedAdEvent : public AdEvent {
public:
    RewardedAdEvent(const std::string& placementName, int levelId);

protected:
    // The same number as the "LevelId" property, held for formatting.
    int levelId;
};

// Has the constructor of its base and replaces only the GameAnalytics format.
struct RewardedAdSuggested : RewardedAdEvent {
    using RewardedAdEvent::RewardedAdEvent;
    DesignEventFormat ToGameAnalyticsFormat() const override;
};

}  // namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics
