#pragma once

#include "sdk/ads/policies/ad_blockers.hpp"
#include "sdk/ads/units/banner_ads.hpp"
#include "sdk/ads/units/full_screen_ads.hpp"
#include "sdk/services/config/config.hpp"

namespace Tavrin::Sdk::Ads {

/// The ads layer: one unit for each format over its provider, all under the same policies.
class Adverts final : public IAdverts, public Owner {
public:
    /// A null provider leaves its format without ads.
    Adverts(Configuration::IConfigService& configService, std::shared_ptr<IRewardedAdProvider> rewarded,
            std::shared_ptr<IInterstitialAdProvider> interstitial, std::shared_ptr<IBannerAdProvider> banner);

    /// Starts the rewarded unit, then the interstitial one, then the banner. Ends once they have started, or after
    /// 30 s while they go on starting.
    Task<> InitializeAsync() override;

    IRewardedAds& Rewarded() override { return rewarded_; }
    IInterstitialAds& Interstitial() override { return interstitial_; }
    IBannerAds& Banner() override { return banner_; }

    IRewardedAdProvider& RewardedAdProvider() const { return *rewardedAdProvider_; }
    IInterstitialAdProvider& InterstitialAdProvider() const { return *interstitialAdProvider_; }
    IBannerAdProvider& BannerAdProvider() const { return *bannerAdProvider_; }

private:
    Task<> InitializeUnitsAsync();
    UnitContext ContextFor(AdType type, const std::string& logCategory);
    void ApplyPolicies();

    std::shared_ptr<IRewardedAdProvider> rewardedAdProvider_;
    std::shared_ptr<IInterstitialAdProvider> interstitialAdProvider_;
    std::shared_ptr<IBannerAdProvider> bannerAdProvider_;

    // Made before the units, so that an impression is counted before anyone else hears of it.
    AdsGameStateController gameStateController_;
    Configuration::ConfigHandlePtr<AdPolicyConfig> adPolicyConfigHandle_;
    PolicyAdBlocker adBlocker_;

    PolicyBasedFullScreenAds rewarded_;
    PolicyBasedFullScreenAds interstitial_;
    PolicyBasedBannerAdProvider banner_;
};

/// The layer over the providers that the configuration chooses, with the ad analytics listening once the SDK is up.
std::shared_ptr<Adverts> CreateAdverts();

}  // namespace Tavrin::Sdk::Ads
