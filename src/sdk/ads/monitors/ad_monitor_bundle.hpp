#pragma once

#include "sdk/ads/monitors/ad_monitors.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::MediationMax {

/// Fans each call out over the monitors of one format. No operation fails: a monitor's failure is logged, and counts
/// as no vote.
class AdMonitorBundle {
public:
    /// Keeps those of `monitors` that serve the format.
    AdMonitorBundle(AdType format, const AdMonitors& monitors, std::shared_ptr<ILogger> logger);

    Task<> Initialize();

    /// The only call whose monitors work side by side.
    Task<> BeforeAdLoadAsync(std::string adUnitId, BannerStylePtr bannerStyle = nullptr);

    // Every monitor is asked, even after one has refused.
    Task<bool> ValidateAdLoadAsync(std::string adUnitId);
    bool ValidateAdCanShow(const std::string& adUnitId);

    void AdLoadConsumed(const std::string& adUnitId);

private:
    template <class Monitor>
    void Keep(const AdMonitors& monitors);

    /// From a `catch` block.
    void LogFailure(const char* operation, const char* kind = "Exception") const;

    AdType format_;
    AdMonitors monitors_;
    std::string interfaceName_;
    std::shared_ptr<ILogger> logger_;
};

}  // namespace Tavrin::Sdk::MediationMax
