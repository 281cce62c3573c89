/*
 * Registers the ads layer, the provider modules and the ad monitors under the interfaces they
 * serve. The two templates spell out the interface lists for classes that serve all three formats;
 * the rest are registered one format at a time. Nothing is constructed by name here.
 */
#include "sdk/ads/registration.hpp"

#include "engine/core/runtime.hpp"
#include "sdk/ads/ad_quality/ad_quality_monitor.hpp"
#include "sdk/ads/layer/adverts.hpp"
#include "sdk/ads/lifecycle/game_clock.hpp"
#include "sdk/ads/mediation/max_service_provider.hpp"
#include "sdk/ads/monitors/pre_initialization.hpp"
#include "sdk/ads/pre_bid/amazon_ad_monitor.hpp"
#include "sdk/ads/test_ads/dummy_ads_service_provider.hpp"

namespace Tavrin::Sdk::Ads {
namespace {

using namespace MediationMax;

// A module registered this way has to provide rewarded, interstitial and banner ads alike.
template <class Module>
void RegisterProviderModule() {
    ReflectionUtility::Register<Module, IServiceProvider<IRewardedAdProvider>,
                                IServiceProvider<IInterstitialAdProvider>, IServiceProvider<IBannerAdProvider>>();
}

template <class Monitor>
void RegisterMonitorOfAllFormats() {
    ReflectionUtility::Register<Monitor, IInterstitialAdMonitor, IRewardedAdMonitor, IBannerAdMonitor>();
}

}  // namespace

void RegisterAdPlugIns() {
    // Adverts is registered with a factory function, unlike the entries below, which name only
    // types.
    ReflectionUtility::Register<Adverts, IAdverts>(CreateAdverts);
    RegisterProviderModule<MaxServiceProvider>();
    RegisterProviderModule<Dummy::DummyAdsServiceProvider>();

    RegisterMonitorOfAllFormats<PreInitializationAdMonitor>();
    RegisterMonitorOfAllFormats<Amazon::AmazonAdMonitor>();
    // These monitors are separate classes per format, so each is listed under its single
    // interface.
    ReflectionUtility::Register<AppHarbrMax::AppHarbrInterstitialAdMonitor, IInterstitialAdMonitor>();
    ReflectionUtility::Register<AppHarbrMax::AppHarbrRewardedAdMonitor, IRewardedAdMonitor>();
    ReflectionUtility::Register<AppHarbrMax::AppHarbrBannerAdMonitor, IBannerAdMonitor>();

    // The clock is hooked to the earliest load phase, not initialized here, so this function must
    // run before that phase.
    Runtime::Current().On(LoadPhase::Earliest).Connect(Forever(), GameClock::Init);
}

}  // namespace Tavrin::Sdk::Ads
