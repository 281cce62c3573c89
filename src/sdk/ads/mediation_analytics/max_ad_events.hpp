/*
 * Declares the analytics events for the loading of an ad, its time on screen and a kill while it
 * is open. An event is complete once constructed, and AdAnalytics then passes it on as a pointer
 * to const. The load events share the category "ad_load" through MaxAdLoadEvent, which also gives
 * the two outcomes their common properties; the others derive from MaxAdEvent directly.
 */
#pragma once

#include "engine/core/date_time.hpp"
#include "sdk/ads/mediation/mediation_plugin.hpp"
#include "sdk/services/analytics/analytics_event.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// The base of the events about an ad unit of the mediation plug-in.
class MaxAdEvent : public AnalyticsEvent {
public:
    /// "rv", "is", "bn" or "unknown".
    static std::string AdTypeToString(AdType format);

    std::string EventName() const override { return name_; }

protected:
    MaxAdEvent(std::string category, std::string name, AdType format, const std::string& adUnit);

private:
    // The same text as the "EventName" property.
    std::string name_;
};

class MaxAdLoadEvent : public MaxAdEvent {
protected:
    MaxAdLoadEvent(std::string name, AdType format, const std::string& adUnit)
        : MaxAdEvent("ad_load", std::move(name), format, adUnit) {}

    void AddOutcome(Sdk::Ads::Seconds loadTime, const std::optional<Sdk::MediationMax::MediatedWaterfall>& waterfall);
};

struct AdLoadStartedEvent : MaxAdLoadEvent {
    AdLoadStartedEvent(AdType format, const std::string& adUnit) : MaxAdLoadEvent("load_started", format, adUnit) {}
};

struct AdLoadSucceededEvent : MaxAdLoadEvent {
    AdLoadSucceededEvent(AdType format, const std::string& adUnit, Sdk::Ads::Seconds loadTime,
                         const Sdk::MediationMax::MediatedAd& ad);
};

// Also stands for a load that timed out, which AdAnalytics reports with a default-constructed
// error.
struct AdLoadFailedEvent : MaxAdLoadEvent {
    AdLoadFailedEvent(AdType format, const std::string& adUnit, Sdk::Ads::Seconds loadTime,
                      const Sdk::MediationMax::MediationError& error);
};

struct AdDurationEvent : MaxAdEvent {
    AdDurationEvent(AdType format, const std::string& adUnit, float seconds, bool wasClicked,
                    const std::string& networkName);
};

// Sent by a run after the one that was killed; the time is when the show started, in UTC.
struct AppKilledDuringAdEvent : MaxAdEvent {
    AppKilledDuringAdEvent(AdType format, const std::string& adUnit, DateTime adOpenTimestamp);
};

}  // namespace ZizudaRovaz::TavrinCorvel
