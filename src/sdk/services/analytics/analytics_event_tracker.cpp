/*
 * Delivers events and ad revenue to the registered services on the main thread. The closures own
 * what they deliver, a shared pointer or a copy, because they may run after the caller has
 * returned.
 */
#include "sdk/services/analytics/analytics_event_tracker.hpp"

#include "sdk/services/analytics/bridge_services.hpp"
#include "sdk/services/foundation/thread_info.hpp"

namespace ZizudaRovaz::TavrinCorvel {

EventId AnalyticsEventTracker::TrackEvent(std::shared_ptr<const AnalyticsEvent> event) {
    ThreadInfo::RunOnMainThread([event] {
        for (const auto& service : TavrinBridgeServices::Analytics()) event->TrackThroughIAnalytics(*service);
        EventTracked.Emit(*event);
    });
    // The event got its id when it was made, so the id can be returned before delivery.
    return event->EventId();
}

void AnalyticsEventTracker::TrackAdRevenue(const AdRevenueData& data) {
    ThreadInfo::RunOnMainThread([data] {
        for (const auto& service : TavrinBridgeServices::Analytics()) service->TrackAdRevenue(data);
        for (const auto& service : TavrinBridgeServices::Attributions()) service->TrackAdRevenue(data);
    });
}

}  // namespace ZizudaRovaz::TavrinCorvel
