#include "sdk/services/analytics_backend/http_event_dispatcher.hpp"

#include <fmt/format.h>

#include "engine/text/strings.hpp"
#include "sdk/services/analytics_backend/runtime_analytics_event.hpp"
#include "sdk/services/foundation/exception_text.hpp"
#include "sdk/services/foundation/metrics.hpp"
#include "sdk/services/http/post_request.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {
namespace {

using Http::FailureCause;
using Result = EventDispatchResult;

constexpr const char* kFailMetric = "sdk.analytics.event.fail";
constexpr std::chrono::seconds kAttemptTimeout{10};
constexpr int kRetryCount = 2;

void ExpectJsonOrNothing(std::string_view body) {
    if (!Trim(body).empty() && !Json::accept(body)) throw std::invalid_argument("It is not JSON.");
}

Result ResultOf(const Http::HttpRequestExecutionException& failure, ILogger& logger) {
    const int status = failure.StatusCode();
    switch (failure.cause) {
        case FailureCause::Timeout:
            return Result::NetworkFailure("Client timeout");
        case FailureCause::ConnectionError:
            return Result::NetworkFailure("No connection");
        case FailureCause::NonSuccessStatusCode: {
            const std::string why =
                fmt::format("Can't post event to server. Code: {} Message: {}.", status, Http::StatusName(status));
            return status >= 500 ? Result::NetworkFailure(why) : Result::InvalidEvent(why);
        }
        case FailureCause::UnsupportedResponsePayload:
            logger.LogError(
                fmt::format("Unsupported response payload, but event sent properly with status code {}", status));
            return Result::Success();
        case FailureCause::Other:
            break;
    }
    return Result::InvalidEvent("Exception: " + TypeAndMessage(failure));
}

}  // namespace

std::string EventDispatchResult::ToString() const {
    if (isSuccessful) return "Success";
    return fmt::format("{}{}{}", eventIsValid ? "" : "Event is invalid. ", isNetworkFailure ? "Network failure. " : "",
                       errorMessage);
}

void RecordEventMetric(const char* metricName, const RuntimeAnalyticsEvent& event, const std::string& cause) {
    MetricLabels labels{{"event_name", event.eventName}, {"event_category", event.eventCategory}};
    if (!cause.empty()) labels.emplace_back("cause", cause);
    IMetricRecorderFactory::Default().CreateCounter(metricName, "event", {})->Record(1, labels);
}

HttpEventDispatcher::HttpEventDispatcher(std::string host)
    : host_(std::move(host)), logger_(LoggerFactory::Create<HttpEventDispatcher>()) {}

Task<Result> HttpEventDispatcher::DispatchEvent(RuntimeAnalyticsEvent event, CancelToken token) {
    std::string body;
    try {
        body = event.ToDictionary().dump();
    } catch (const std::exception&) {
        logger_->LogError(std::current_exception());
        co_return Result::InvalidEvent("Could not serialize data");
    }
    if (const std::size_t length = CharacterCount(body); length > kMaxEventCharacters) {
        RecordEventMetric(kFailMetric, event, "EventTooBig");
        co_return Result::InvalidEvent(fmt::format("Event size too large: {}", length));
    }

    const Task<int> request = Http::PostRequest(host_, "/appevent")
                                  .WithJsonPayload(std::move(body))
                                  .WithTimeout(kAttemptTimeout)
                                  .WithRetries(kRetryCount)
                                  .WithMetricName("sdk.tavrin_analytics")
                                  .WithReader(ExpectJsonOrNothing)
                                  .Execute(token);
    try {
        const int status = co_await request;
        logger_->LogTrace(fmt::format("Event {} sent successfully. Code: {}", event.eventName, status));
        RecordEventMetric("sdk.analytics.event.dispatched", event);
        co_return Result::Success();
    } catch (const Http::HttpRequestExecutionException& failure) {
        RecordEventMetric(kFailMetric, event, Http::CauseName(failure.cause));
        co_return ResultOf(failure, *logger_);
    } catch (const CancelledError&) {
        RecordEventMetric(kFailMetric, event, "cancelled");
        co_return Result::OtherError("Cancelled");
    }
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
