#pragma once

#include <functional>

#include "sdk/ads/mediation/event_safe_invoker.hpp"
#include "sdk/ads/mediation/max_initializer.hpp"
#include "sdk/ads/mediation_analytics/ad_analytics.hpp"
#include "sdk/ads/monitors/ad_monitor_bundle.hpp"

namespace Tavrin::Sdk::MediationMax {

/// What the three providers share.
struct ProviderParts {
    IMediationPlugin& plugin;
    std::shared_ptr<ILogger> logger;
    std::shared_ptr<IExternalAnalytics> externalAnalytics;
    std::shared_ptr<MaxInitializer> initializer;
    AdMonitors monitors;
};

/// What a provider of any format does over the mediation plug-in: start it, and see a load through its monitors.
class MediatedProvider : public Owner {
public:
    MediatedProvider(const MediatedProvider&) = delete;
    virtual ~MediatedProvider() = default;

protected:
    MediatedProvider(AdType format, const ProviderParts& parts);

    /// Listens for loads and revenue, then starts the monitors, the analytics and the plug-in.
    Task<> Start(IBannerAdProviderEvents& events);

    /// Runs `request`, which answers whether the plug-in was asked. True when that unit's ad then loads in time and the
    /// monitors accept it. A failure is not consumed yet.
    Task<bool> LoadAndValidate(std::string adUnitId, std::function<Task<bool>()> request);

    /// Fails the loads that are waiting for that unit.
    void AbandonLoads(const std::string& adUnitId) { loadEnded_.Emit(adUnitId, false); }

    template <class... Args>
    void Raise(const Signal<Args...>& event, std::type_identity_t<Args>... args) const {
        EventSafeInvoker::SafeInvoke(*logger, event, args...);
    }

    const AdType format;
    IMediationPlugin& plugin;
    std::shared_ptr<ILogger> logger;
    AdAnalytics analytics;
    AdMonitorBundle monitors;

private:
    std::shared_ptr<MaxInitializer> initializer_;
    Signal<std::string, bool> loadEnded_;
};

}  // namespace Tavrin::Sdk::MediationMax
