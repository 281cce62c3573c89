#pragma once

#include <functional>
#include <string>

#include "sdk/services/analytics/ad_revenue_data.hpp"
#include "sdk/services/analytics/analytics_event.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// What analytics and attribution services have in common. Implementations are found through `ReflectionUtility` and
/// called on the main thread; events may reach one before `Initialize` does.
class IReportingService {
public:
    virtual ~IReportingService() = default;

    virtual bool SupportsEditor() const { return false; }

    /// Calls `onInitialized` once, when the service is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void ValidateIntegration() {}

    virtual void SetUserIsAboveRequiredAge(bool) {}
    virtual void SetTermsAndConditionsAcceptance(bool) {}
    virtual void SetAnalyticsTrackingConsentGranted(bool) {}
    virtual void SetTailoredAdsConsentGranted(bool) {}

    virtual void TrackAdRevenue(const AdRevenueData&) {}
};

class IAnalytics : public IReportingService {
public:
    virtual void TrackErrorEvent(const std::string& /*severity*/, const std::string& /*message*/) {}
    virtual void SetCustomDimension01(const std::string&) {}
    virtual void SetCustomDimension02(const std::string&) {}
    virtual void SetCustomDimension03(const std::string&) {}
    virtual void TrackEvent(const AnalyticsEvent& event) = 0;
};

/// The interface already does nothing for whatever a service leaves out.
using AnalyticsBase = IAnalytics;

class IAttribution : public IReportingService {
public:
    virtual void TrackEvent(const std::string& name, const EventData& parameters) = 0;
};

}  // namespace ZizudaRovaz::TavrinCorvel
