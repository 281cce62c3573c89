#pragma once

#include "sdk/ads/units/unit_events.hpp"

namespace Tavrin::Sdk::Ads {

/// The rewarded unit or the interstitial unit. It keeps one ad loaded by itself, and loads the next when that one is
/// closed or fails to show. The provider must outlive it.
class PolicyBasedFullScreenAds final : public IRewardedAds, public WaterfallAdManager {
public:
    PolicyBasedFullScreenAds(IFullScreenAdProvider& adProvider, WaterfallSource source, const UnitContext& context);

    Task<> InitializeAsync();

    IRewardedAdEvents& Events() override { return events_; }
    bool IsAdAvailable() override { return !WhyUnavailable(); }
    bool IsHighValueAdAvailable() override { return IsAdAvailable() && loadedAdConfig->isHighValue; }
    void ShowAd(const std::string& placementName) override;

private:
    bool ProviderCanShow(const std::string& adUnitId) override { return adProvider_.CanShowAd(adUnitId); }

    Task<> StartPreloading();
    Task<> RunWaterfall();
    void RefuseShow(const std::string& placementName, AdUnavailableReason reason);

    IFullScreenAdProvider& adProvider_;
    FullScreenAdEvents events_;
};

}  // namespace Tavrin::Sdk::Ads
