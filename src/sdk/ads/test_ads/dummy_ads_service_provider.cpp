/*
 * Fills the service slot of each of its three bases with a new test provider, so constructing it
 * is all the setup they get here.
 */
#include "sdk/ads/test_ads/dummy_ads_service_provider.hpp"

#include "sdk/ads/test_ads/dummy_providers.hpp"

namespace Tavrin::Sdk::Ads::Dummy {

DummyAdsServiceProvider::DummyAdsServiceProvider() {
    IServiceProvider<IRewardedAdProvider>::service = std::make_shared<DummyRewardedAdProvider>();
    IServiceProvider<IInterstitialAdProvider>::service = std::make_shared<DummyInterstitialAdProvider>();
    IServiceProvider<IBannerAdProvider>::service = std::make_shared<DummyBannerAdProvider>();
}

}  // namespace Tavrin::Sdk::Ads::Dummy
