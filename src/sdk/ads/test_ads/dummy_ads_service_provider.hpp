#pragma once

#include "sdk/ads/ad_providers.hpp"
#include "sdk/ads/layer/service_providers.hpp"

namespace Tavrin::Sdk::Ads::Dummy {

/// Offers the test ads: pages on which a tester closes an ad, makes it fail or grants a reward of their choice.
/// The ads layer knows this class by its full name.
class DummyAdsServiceProvider final : public IServiceProvider<IInterstitialAdProvider>,
                                      public IServiceProvider<IRewardedAdProvider>,
                                      public IServiceProvider<IBannerAdProvider> {
public:
    DummyAdsServiceProvider();
};

}  // namespace Tavrin::Sdk::Ads::Dummy
