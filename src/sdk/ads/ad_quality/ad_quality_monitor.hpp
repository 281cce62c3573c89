#pragma once

#include <map>

#include "sdk/ads/ad_quality/ad_quality_initializer.hpp"
#include "sdk/ads/monitors/ad_monitors.hpp"

namespace Tavrin::Sdk::AppHarbrMax {

/// Holds each loaded ad of one format back until the ad-quality plug-in has judged it, and refuses a blocked one.
/// Cannot be made without that plug-in.
class AdQualityMonitor : public virtual IAdMonitor, public Owner {
public:
    bool CanMonitor() const;

    Task<> Initialize(AdType) override;
    Task<> BeforeAdLoadAsync(AdLoad load) override;
    Task<bool> ValidateAdLoadAsync(std::string adUnitId) override;
    bool ValidateAdCanShow(const std::string& adUnitId) override;

protected:
    struct Format {
        AdType type;
        const char* name;
        bool AppHarbrSdkConfig::*isMonitored;
    };

    AdQualityMonitor(Format format, std::shared_ptr<ILogger> logger);

    virtual void Watch(const AdLoad& load) { plugin.Watch(load.format, load.adUnitId); }

    /// A validation that still waits for that unit is refused: its ad is gone.
    void Abandon(const std::string& adUnitId);

    IAdQualityPlugin& plugin;
    std::map<std::string, CompletionSource<bool>> analyzedAds;  ///< The verdict on each watched unit's latest load.

private:
    void OnAdAnalyzed(const std::string& adUnitId);
    void OnAdBlocked(const std::string& adUnitId);
    void TrackBlocked(const std::string& adUnitId) const;

    Format format_;
    std::shared_ptr<ILogger> logger_;
    AppHarbrSdkConfig config_;  ///< As it was at initialisation.
};

class AppHarbrInterstitialAdMonitor final : public AdQualityMonitor, public IInterstitialAdMonitor {
public:
    AppHarbrInterstitialAdMonitor();
};

class AppHarbrRewardedAdMonitor final : public AdQualityMonitor, public IRewardedAdMonitor {
public:
    AppHarbrRewardedAdMonitor();
};

/// Unlike the other two, it stops watching a unit whose load is consumed.
class AppHarbrBannerAdMonitor final : public AdQualityMonitor, public IBannerAdMonitor {
public:
    AppHarbrBannerAdMonitor();

    static std::string GetMaxBannerPositionName(const IReadOnlyBannerStyle& style);

    void AdLoadConsumed(const std::string& adUnitId) override;

private:
    void Watch(const AdLoad& load) override;
};

}  // namespace Tavrin::Sdk::AppHarbrMax
