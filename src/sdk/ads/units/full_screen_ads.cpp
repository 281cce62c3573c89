/*
 * Keeps a full-screen ad ready and spends it on a show. Initialisation starts preloading in the
 * background, and from then on each closed or failed ad reported by the provider starts the next
 * waterfall. ShowAd either hands the loaded ad to the provider or refuses with a reason.
 */
#include "sdk/ads/units/full_screen_ads.hpp"

#include <utility>

#include "sdk/ads/ad_payloads.hpp"
#include "sdk/ads/analytics/ads_analytics.hpp"

namespace Tavrin::Sdk::Ads {

using TavrinCorvel::AdsAnalytics;

PolicyBasedFullScreenAds::PolicyBasedFullScreenAds(IFullScreenAdProvider& adProvider, WaterfallSource source,
                                                   const UnitContext& context)
    : WaterfallAdManager(context, AdWaterfall(std::bind_front(&IFullScreenAdProvider::LoadAdAsync, &adProvider),
                                              std::move(source), context.logger)),
      adProvider_(adProvider),
      events_(context) {}

Task<> PolicyBasedFullScreenAds::InitializeAsync() {
    co_await adProvider_.InitializeAsync();
    events_.Initialize(adProvider_);
    // Detached, so that initialisation does not wait for the preload permission or for the first
    // ad.
    Detach(StartPreloading());
    isInitialized = true;
}

Task<> PolicyBasedFullScreenAds::StartPreloading() {
    co_await WaitUntilPreloadIsAllowed();
    // Connected only once preloading is allowed, so an earlier event starts no load.
    for (auto* usedUp : {&adProvider_.AdShowFailed, &adProvider_.AdHidden}) {
        usedUp->Connect(*this, [this](const AdInfoPtr&) { Detach(RunWaterfall()); });
    }
    co_await RunWaterfall();
}

Task<> PolicyBasedFullScreenAds::RunWaterfall() {
    co_await WaitUntilOnline();
    const Task<AdWaterfall::Loaded> load = waterfall.LoadAd();
    loadedAdConfig = co_await load;
}

void PolicyBasedFullScreenAds::ShowAd(const std::string& placementName) {
    AdsAnalytics::UserTriesToShowAnAd(placementName, adProvider_.AnalyticsAdTypeName());
    if (const auto reason = WhyUnavailable()) return RefuseShow(placementName, *reason);

    // Given up before the provider is called, because the provider may raise AdShowFailed within
    // that call and so start the next load. Clearing it afterwards could throw away the new ad.
    const std::string adUnitId = std::exchange(loadedAdConfig, std::nullopt)->adUnitId;
    AdsAnalytics::AdProviderShowRequest(placementName, adProvider_.AnalyticsAdTypeName());
    context.logger->LogTrace("Requesting ShowAd from the Ad Provider. Ad Id:" + adUnitId);
    adProvider_.ShowAd(adUnitId, placementName);
}

void PolicyBasedFullScreenAds::RefuseShow(const std::string& placementName, AdUnavailableReason reason) {
    AdsAnalytics::AdShowFailed(placementName, reason, adProvider_.AnalyticsAdTypeName());
    context.logger->LogError(fmt::format("Ad show failed: {}", NameOf(reason)));
    // Raised on the unit's own event, not the provider's, so a refusal starts no waterfall and an
    // ad that is loaded stays so.
    events_.AdShowFailed.Emit(MakeAdInfo(loadedAdConfig ? loadedAdConfig->adUnitId : "", placementName));
}

}  // namespace Tavrin::Sdk::Ads
