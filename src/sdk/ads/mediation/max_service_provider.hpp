#pragma once

#include "sdk/ads/layer/service_providers.hpp"
#include "sdk/ads/plugin_support.hpp"

namespace Tavrin::Sdk::MediationMax {

/// Offers the three providers over the mediation plug-in, with every registered monitor. Cannot be made without the
/// plug-in.
class MaxServiceProvider final : public IServiceProvider<IInterstitialAdProvider>,
                                 public IServiceProvider<IRewardedAdProvider>,
                                 public IServiceProvider<IBannerAdProvider> {
public:
    MaxServiceProvider();
};

}  // namespace Tavrin::Sdk::MediationMax
