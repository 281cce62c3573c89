#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "sdk/prelude.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {
struct RuntimeAnalyticsEvent;
}

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

using ::TavrinCorvel::RuntimeAnalyticsEvent;

/// How one attempt to deliver an event went. Only a network failure is worth another.
struct EventDispatchResult {
    bool eventIsValid = true;
    bool isSuccessful = false;
    bool isNetworkFailure = false;
    std::string errorMessage{};

    static EventDispatchResult Success() { return {.isSuccessful = true}; }
    static EventDispatchResult NetworkFailure(std::string why) { return {true, false, true, std::move(why)}; }
    static EventDispatchResult OtherError(std::string why) { return {.errorMessage = std::move(why)}; }
    static EventDispatchResult InvalidEvent(std::string why) { return {false, false, false, std::move(why)}; }

    std::string ToString() const;
};

/// Counts `metricName` once for the event; `cause` says why it failed.
void RecordEventMetric(const char* metricName, const RuntimeAnalyticsEvent& event, const std::string& cause = "");

/// Posts events to the analytics server, one a request. It must outlive its tasks.
class HttpEventDispatcher {
public:
    static constexpr std::size_t kMaxEventCharacters = 32768;

    explicit HttpEventDispatcher(std::string host);

    Task<EventDispatchResult> DispatchEvent(RuntimeAnalyticsEvent event, CancelToken token = {});

private:
    std::string host_;
    std::shared_ptr<ILogger> logger_;
};

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
