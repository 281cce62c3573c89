/*
 * Listens to tracked analytics events and restarts a delayed refresh request whenever one matches
 * a predicate.
 */
#include "sdk/services/remote_variables/config_refresh_relay.hpp"

#include <algorithm>

#include "sdk/services/analytics/analytics_event_tracker.hpp"

namespace ZizudaRovaz::Ostrand {

VarixConfigRefreshRelay::VarixConfigRefreshRelay() {
    TavrinCorvel::AnalyticsEventTracker::EventTracked.Connect(*this, &VarixConfigRefreshRelay::OnEventTracked);
}

void VarixConfigRefreshRelay::OnEventTracked(const TavrinCorvel::AnalyticsEvent& event) {
    const auto matches = [&](const auto& predicate) {
        return predicate.Match(event.EventName(), event.EventCategory());
    };
    // With an empty predicate list this is true, so no event causes a refresh.
    if (std::ranges::none_of(eventPredicatesForRefresh, matches)) return;

    // Swapping in a new source first gives the next wait a token that is not cancelled. Matching
    // events at 0 and 3 seconds lead to one request, at 8 seconds.
    std::exchange(pendingRefresh_, {}).Cancel();
    Engine::Detach(RequestRefreshAfterDelay(pendingRefresh_.Token()));
}

Engine::Task<> VarixConfigRefreshRelay::RequestRefreshAfterDelay(Engine::CancelToken token) {
    co_await Engine::Delay(kRefreshDelay, token);
    ConfigRefreshRequested.Emit();
}

}  // namespace ZizudaRovaz::Ostrand
