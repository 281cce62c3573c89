#pragma once

#include <chrono>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/core/signal.hpp"
#include "sdk/services/ab_testing/segmentation_info.hpp"
#include "sdk/services/analytics/analytics_event.hpp"

namespace ZizudaRovaz::Ostrand {

/// Asks for a new configuration after an event that may have moved the player to another segment. A burst of such
/// events makes one request, `kRefreshDelay` after the last.
class VarixConfigRefreshRelay : public Engine::Owner {
public:
    static constexpr std::chrono::seconds kRefreshDelay{5};

    VarixConfigRefreshRelay();
    ~VarixConfigRefreshRelay() { pendingRefresh_.Cancel(); }

    Engine::Signal<> ConfigRefreshRequested;
    std::vector<Tavrin::Sdk::Varix::AnalyticsEventPredicate> eventPredicatesForRefresh;

private:
    void OnEventTracked(const TavrinCorvel::AnalyticsEvent& event);
    Engine::Task<> RequestRefreshAfterDelay(Engine::CancelToken token);

    Engine::CancelSource pendingRefresh_;
};

}  // namespace ZizudaRovaz::Ostrand
