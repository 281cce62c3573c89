/*
 * Wraps reporting services so that events pass a sampler before they reach the real service. The
 * base template forwards what both interfaces share, and the two final classes add the calls of
 * their own interface. `TrackEvent` is the only call that `Keeps` can stop.
 */
#pragma once

#include <memory>
#include <utility>

#include "sdk/services/analytics/event_sampler.hpp"
#include "sdk/services/analytics/reporting_services.hpp"
#include "sdk/services/config/live_config.hpp"
#include "sdk/services/identity/identifiers.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// Stands before a service and forwards everything; its subclasses hold back the events that are sampled out.
template <class Interface, class SamplingConfig>
class SampledService : public Interface {
public:
    // The pointer must not be null, as every forwarded call dereferences it unchecked.
    explicit SampledService(std::shared_ptr<Interface> service) : service_(std::move(service)) {}

    Interface& Wrapped() const { return *service_; }

    bool SupportsEditor() const override { return service_->SupportsEditor(); }
    // The callback goes on untouched, so the wrapped service itself reports when it is ready.
    void Initialize(std::function<void()> onInitialized) override { service_->Initialize(std::move(onInitialized)); }
    void OnApplicationPause(bool paused) override { service_->OnApplicationPause(paused); }
    void ValidateIntegration() override { service_->ValidateIntegration(); }
    void SetUserIsAboveRequiredAge(bool is) override { service_->SetUserIsAboveRequiredAge(is); }
    void SetTermsAndConditionsAcceptance(bool is) override { service_->SetTermsAndConditionsAcceptance(is); }
    void SetAnalyticsTrackingConsentGranted(bool is) override { service_->SetAnalyticsTrackingConsentGranted(is); }
    void SetTailoredAdsConsentGranted(bool is) override { service_->SetTailoredAdsConsentGranted(is); }
    // Revenue is not sampled, so it arrives even from installs whose events are held back.
    void TrackAdRevenue(const AdRevenueData& data) override { service_->TrackAdRevenue(data); }

protected:
    // The config is read afresh for each event, but the sampler sticks to what it has decided for
    // a name.
    bool Keeps(const std::string& eventName) { return !sampler_.IsEventDiscarded(eventName, config_.Get()); }

private:
    std::shared_ptr<Interface> service_;
    Sdk::Configuration::LiveConfig<SamplingConfig> config_;
    // Each wrapper has its own sampler and decisions. All are seeded with the install id, so the
    // same id gives the same roll in each, and only their configs set them apart.
    EventSampler sampler_{Identifiers::InstallId()};
};

class AnalyticsWithSampling final : public SampledService<IAnalytics, AnalyticsSamplingConfig> {
public:
    using SampledService::SampledService;

    // Errors skip the sampler and are forwarded whatever the config says.
    void TrackErrorEvent(const std::string& severity, const std::string& message) override {
        Wrapped().TrackErrorEvent(severity, message);
    }
    void SetCustomDimension01(const std::string& value) override { Wrapped().SetCustomDimension01(value); }
    void SetCustomDimension02(const std::string& value) override { Wrapped().SetCustomDimension02(value); }
    void SetCustomDimension03(const std::string& value) override { Wrapped().SetCustomDimension03(value); }

    void TrackEvent(const AnalyticsEvent& event) override {
        if (Keeps(event.EventName())) Wrapped().TrackEvent(event);
    }
};

// Attribution reads a sampling config of its own, so an event dropped here may still go to
// analytics.
class AttributionWithSampling final : public SampledService<IAttribution, AttributionSamplingConfig> {
public:
    using SampledService::SampledService;

    void TrackEvent(const std::string& name, const EventData& parameters) override {
        if (Keeps(name)) Wrapped().TrackEvent(name, parameters);
    }
};

}  // namespace ZizudaRovaz::TavrinCorvel
