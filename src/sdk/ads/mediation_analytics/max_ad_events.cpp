/*
 * Fills the properties of the ad events. The constructors hand category, name, format and ad unit
 * down to MaxAdEvent and then add what is particular to the event. Both outcomes of a load go
 * through AddOutcome, so that load_succeeded and load_failed carry the same timing and waterfall
 * properties. A missing waterfall is still reported, with "null" for its names, so the set of
 * properties does not vary.
 */
#include "sdk/ads/mediation_analytics/max_ad_events.hpp"

#include <array>

#include "sdk/ads/mediation_analytics/ad_records.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using namespace Sdk::MediationMax;

/// What is reported in place of a text that is missing.
constexpr const char* kMissing = "null";

EventData Describe(const std::optional<NetworkResponse>& response) {
    // Indexed by the number of the load state, so the order has to match the enum: 2 gives
    // "FailedToLoad". A number past the end makes `at` throw, and the event is not sent.
    constexpr std::array kStateNames{"AdLoadNotAttempted", "AdLoaded", "FailedToLoad"};
    // The default only fills in the fields. The state is decided by `response` itself, or an
    // absent response would be reported with the default's state.
    const NetworkResponse known = response.value_or(NetworkResponse());
    return {{"name", known.networkName.value_or(kMissing)},
            {"ad_load_state", response ? kStateNames.at(static_cast<std::size_t>(known.loadState)) : kMissing},
            {"latency_ms", known.latencyMs},
            {"error", known.error}};
}

}  // namespace

std::string MaxAdEvent::AdTypeToString(AdType format) {
    if (format == AdType::RewardedVideo) return "rv";
    if (format == AdType::Interstitial) return "is";
    return format == AdType::Banner ? "bn" : "unknown";
}

// The base is built first and copies `name` into the properties; only then is `name` moved into
// the member.
MaxAdEvent::MaxAdEvent(std::string category, std::string name, AdType format, const std::string& adUnit)
    : AnalyticsEvent(std::move(category),
                     {{"EventName", name}, {"AdType", AdTypeToString(format)}, {"AdUnit", adUnit}}),
      name_(std::move(name)) {}

void MaxAdLoadEvent::AddOutcome(Seconds loadTime, const std::optional<MediatedWaterfall>& waterfall) {
    const MediatedWaterfall known = waterfall.value_or(MediatedWaterfall{.name = kMissing, .testName = kMissing});
    std::vector<EventData> networks;
    for (const auto& response : known.responses) networks.push_back(Describe(response));
    // The cast drops what is below a millisecond: 1.2345 s becomes 1234.
    properties.Merge({{"LoadTimeMs", std::chrono::duration_cast<std::chrono::milliseconds>(loadTime).count()},
                      {"WfName", known.name},
                      {"WfTest", known.testName},
                      {"WfLatencyMs", known.latencyMs},
                      {"Networks", networks}});
}

AdLoadSucceededEvent::AdLoadSucceededEvent(AdType format, const std::string& adUnit, Seconds loadTime,
                                           const MediatedAd& ad)
    : MaxAdLoadEvent("load_succeeded", format, adUnit) {
    AddOutcome(loadTime, ad.waterfall);
}

AdLoadFailedEvent::AdLoadFailedEvent(AdType format, const std::string& adUnit, Seconds loadTime,
                                     const MediationError& error)
    : MaxAdLoadEvent("load_failed", format, adUnit) {
    AddOutcome(loadTime, error.waterfall);
    // Code and message are taken only from an error with a waterfall. Without one, 0 and "null"
    // are reported, whatever else the error holds.
    properties.Merge({{"WfErrorCode", error.waterfall ? error.code : 0},
                      {"WfErrorMessage", error.waterfall ? error.message : kMissing}});
}

AdDurationEvent::AdDurationEvent(AdType format, const std::string& adUnit, float seconds, bool wasClicked,
                                 const std::string& networkName)
    : MaxAdEvent(Tracked::EventCategory::kAdEvent, "ad_duration", format, adUnit) {
    properties.Merge({{"Duration", seconds}, {"WasClicked", wasClicked}, {"NetworkName", networkName}});
}

AppKilledDuringAdEvent::AppKilledDuringAdEvent(AdType format, const std::string& adUnit, DateTime adOpenTimestamp)
    : MaxAdEvent(Tracked::EventCategory::kAdEvent, "app_killed_during_ad", format, adUnit) {
    // Sent as text, in the form that the stored record uses too.
    properties.Set("AdOpenTimestamp", TimestampText(adOpenTimestamp));
}

}  // namespace ZizudaRovaz::TavrinCorvel
