/*
 * Builds the interstitial, rewarded and banner providers on one shared set of parts and publishes
 * each as the service of its interface. The monitors are found by reflection, format by format.
 */
#include "sdk/ads/mediation/max_service_provider.hpp"

#include <set>

#include "engine/core/runtime.hpp"
#include "sdk/ads/mediation/banner_provider.hpp"
#include "sdk/ads/mediation/full_screen_provider.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

template <class Monitor>
void AddMonitors(AdMonitors& monitors, std::set<const Type*>& seen) {
    for (const Type* type : ReflectionUtility::GetImplementingTypes<Monitor>()) {
        try {
            // The type is marked before it is created, so one whose constructor throws is not
            // tried again for another format.
            if (seen.insert(type).second) monitors.push_back(ReflectionUtility::CreateInstance<Monitor>(type));
        } catch (const std::exception&) {
            // A monitor whose plug-in this platform lacks is left out.
        }
    }
}

/// One instance of each class, however many formats it serves.
AdMonitors CreateMonitors() {
    AdMonitors monitors;
    // Shared by the three passes: a class that monitors interstitials and banners is made in the
    // first and skipped in the third.
    std::set<const Type*> seen;
    AddMonitors<IInterstitialAdMonitor>(monitors, seen);
    AddMonitors<IRewardedAdMonitor>(monitors, seen);
    AddMonitors<IBannerAdMonitor>(monitors, seen);
    return monitors;
}

}  // namespace

MaxServiceProvider::MaxServiceProvider() {
    auto& plugin = Service<IMediationPlugin>();
    const auto logger = LoggerFactory::Create("Tavrin.Sdk.MediationMax");
    const auto analytics = std::make_shared<TavrinSdkAnalytics>();
    // All three providers get the same initializer, which is what keeps the plug-in from being
    // started three times.
    const ProviderParts parts{plugin, logger, analytics, std::make_shared<MaxInitializer>(plugin, analytics, logger),
                              CreateMonitors()};

    IServiceProvider<IInterstitialAdProvider>::service = std::make_shared<ApplovinMaxInterstitialAdProvider>(parts);
    IServiceProvider<IRewardedAdProvider>::service = std::make_shared<ApplovinMaxRewardedAdProvider>(parts);
    IServiceProvider<IBannerAdProvider>::service = std::make_shared<ApplovinMaxBannerAdProvider>(parts);
}

}  // namespace Tavrin::Sdk::MediationMax
