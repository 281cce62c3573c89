#include "sdk/services/analytics/analytics_event_tracker.hpp"

#include "sdk/services/analytics/bridge_services.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

void OnMainThread(std::function<void()> work) { IsMainThread() ? work() : PostToMainThread(std::move(work)); }

}  // namespace

EventId AnalyticsEventTracker::TrackEvent(std::shared_ptr<const AnalyticsEvent> event) {
    OnMainThread([event] {
        for (const auto& service : TavrinBridgeServices::Analytics()) event->TrackThroughIAnalytics(*service);
        EventTracked.Emit(*event);
    });
    return event->EventId();
}

void AnalyticsEventTracker::TrackAdRevenue(const AdRevenueData& data) {
    OnMainThread([data] {
        for (const auto& service : TavrinBridgeServices::Analytics()) service->TrackAdRevenue(data);
        for (const auto& service : TavrinBridgeServices::Attributions()) service->TrackAdRevenue(data);
    });
}

}  // namespace ZizudaRovaz::TavrinCorvel
