#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/signal.hpp"
#include "sdk/services/analytics/ad_revenue_data.hpp"
#include "sdk/services/analytics/analytics_event.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// The one road of every analytics event: to each analytics service, then to the listeners. It may be entered from
/// any thread; from another than the main one, delivery follows in the next frame.
class AnalyticsEventTracker {
public:
    static EventId TrackEvent(std::shared_ptr<const AnalyticsEvent> event);

    template <std::derived_from<AnalyticsEvent> Event>
    static EventId TrackEvent(Event event) {
        return TrackEvent(std::make_shared<const Event>(std::move(event)));
    }

    /// To each analytics service, then to each attribution service.
    static void TrackAdRevenue(const AdRevenueData& data);

    /// Sees every event, sampled out or not.
    static inline Signal<const AnalyticsEvent&> EventTracked;
};

}  // namespace ZizudaRovaz::TavrinCorvel
