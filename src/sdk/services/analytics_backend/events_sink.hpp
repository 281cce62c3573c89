#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/analytics_backend/properties_provider.hpp"
#include "sdk/services/analytics_backend/stored_events_run.hpp"
#include "sdk/services/analytics_backend/tools.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

/// Takes events to the server, and keeps on disk those that the network, a pause or a quit holds up.
/// Main thread only. It must outlive its tasks.
class EventsSink final : public ApplicationListener {
public:
    static constexpr std::size_t kMostInFlight = 5;

    EventsSink(std::string host, const SessionTool& session, const PlaytimeTool& playtime);

    /// Starts sending, at most one event a frame. Events tracked before this have waited.
    void Initialize(bool trackInstall);

    void TrackEvent(RuntimeAnalyticsEvent event);

    void OnPause(bool paused, double secondsPaused) override;
    void OnQuit() override;

private:
    using EventPtr = std::shared_ptr<RuntimeAnalyticsEvent>;

    void FillSharedProperties(RuntimeAnalyticsEvent& event) const;
    void DispatchNext();
    Task<> TrackEventInternal(EventPtr event);
    Task<EventDispatchResult> DoTrackEvent(RuntimeAnalyticsEvent event);
    /// No frame may follow.
    bool IsLastChance() const;
    void StoreEverything();

    const SessionTool& session_;
    const PlaytimeTool& playtime_;
    std::vector<std::shared_ptr<::TavrinCorvel::IPropertiesProvider>> propertiesProviders_;
    HttpEventDispatcher httpDispatcher_;
    EventStorage eventStorage_;
    StoredEventsRun storedEventsRun_;
    std::shared_ptr<ILogger> logger_;
    bool initialized_ = false;
    bool hasQuit_ = false;
    std::vector<EventPtr> active_;  ///< In flight, and not on disk.
    std::deque<EventPtr> pending_;
};

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
