/*
 * Runs the banner unit on top of a provider and a waterfall. LoadAd starts one detached waterfall,
 * whose result in loadedAdConfig names the ad unit that later calls act on. ShowAd either passes
 * the request on or leaves it pending, and the relayed availability event tries a pending one
 * again. Style changes reach the provider through the style object's own signal.
 */
#include "sdk/ads/units/banner_ads.hpp"

#include "sdk/ads/analytics/ads_analytics.hpp"

namespace Tavrin::Sdk::Ads {

using TavrinCorvel::AdsAnalytics;
using TavrinCorvel::kBannerAdTypeName;

PolicyBasedBannerAdProvider::PolicyBasedBannerAdProvider(
    IBannerAdProvider& adProvider, const Configuration::ConfigHandlePtr<BannerWaterfallConfig>& config,
    const UnitContext& context)
    : WaterfallAdManager(context, AdWaterfall(std::bind_front(&PolicyBasedBannerAdProvider::LoadFromProvider, this),
                                              NewestWaterfallOf(config), LoggerFactory::Create<AdWaterfall>())),
      adProvider_(adProvider),
      adStyle_(std::make_shared<BannerStyle>(config->Config().defaultBannerStyle.position,
                                             config->Config().defaultBannerStyle.backgroundColor)),
      events_(context) {
    adStyle_->PropertyChanged.Connect(*this, &PolicyBasedBannerAdProvider::OnBannerStyleChange);
}

Task<> PolicyBasedBannerAdProvider::InitializeAsync() {
    co_await adProvider_.InitializeAsync();
    events_.Initialize(adProvider_);
    events_.AdAvailabilityChanged.Connect(*this, &PolicyBasedBannerAdProvider::OnAdAvailabilityChange);
    // Set last, so that LoadAd is refused until the provider is ready and its events are being
    // relayed.
    isInitialized = true;
}

void PolicyBasedBannerAdProvider::LoadAd(std::optional<std::string> placementName) {
    // The provider keeps one banner for each ad unit and fails a second load of one, taking the first banner down
    // with it. So a load asked for while one is under way, or while a banner is loaded, is that one.
    if (!isInitialized || isLoading_ || loadedAdConfig) return;
    isLoading_ = true;
    // Stored for LoadFromProvider and for ShowAd's analytics. It cannot change during a waterfall,
    // because LoadAd returns early while isLoading_ is set.
    adLoadPlacementName_ = std::move(placementName);
    Detach(RunWaterfall());
}

Task<> PolicyBasedBannerAdProvider::RunWaterfall() {
    co_await WaitUntilPreloadIsAllowed();
    // Empty when nothing loaded. With isLoading_ cleared as well, LoadAd may then be called again.
    loadedAdConfig = co_await waterfall.LoadAd();
    isLoading_ = false;
}

Task<bool> PolicyBasedBannerAdProvider::LoadFromProvider(std::string adUnitId) {
    // The waterfall knows only ad unit ids, so the placement and style come from the members.
    return adProvider_.LoadAdAsync(std::move(adUnitId), adLoadPlacementName_, adStyle_);
}

void PolicyBasedBannerAdProvider::ShowAd() {
    const std::string placementName = adLoadPlacementName_.value_or("");
    AdsAnalytics::UserTriesToShowAnAd(placementName, kBannerAdTypeName);
    const auto reason = WhyUnavailable();
    // Any refusal leaves the show pending, though only a policy refusal logs the warning. A
    // granted show clears a request left from before.
    adShowIsPending_ = reason.has_value();
    if (!reason) {
        AdsAnalytics::AdProviderShowRequest(placementName, kBannerAdTypeName);
        adProvider_.ShowAd(loadedAdConfig->adUnitId);
    } else if (reason == AdUnavailableReason::RejectedByAdPolicy) {
        context.logger->LogWarning(
            "Ad cannot be shown due to ad policies. Banner will be shown automatically when ad policies allow it, "
            "unless you call HideAd() in the meantime.");
    }
}

void PolicyBasedBannerAdProvider::HideAd() {
    if (!isInitialized || std::exchange(adShowIsPending_, false)) return;
    if (!WhyUnavailable()) adProvider_.HideAd(loadedAdConfig->adUnitId);
}

void PolicyBasedBannerAdProvider::DestroyAd() {
    if (!isInitialized || std::exchange(adShowIsPending_, false) || !loadedAdConfig) return;
    // Emptied in the same step that yields the id, so the unit no longer counts as loaded when the
    // provider is called, and LoadAd accepts a new banner.
    adProvider_.DestroyAd(std::exchange(loadedAdConfig, std::nullopt)->adUnitId);
    events_.MarkAdAsUnloaded();
}

RectInt PolicyBasedBannerAdProvider::GetAdRect() {
    return loadedAdConfig ? adProvider_.GetAdRect(loadedAdConfig->adUnitId) : RectInt();
}

void PolicyBasedBannerAdProvider::OnAdAvailabilityChange(bool available, const AdInfoPtr&) {
    // ShowAd checks everything again, so a show that is refused once more simply stays pending.
    if (available && adShowIsPending_) ShowAd();
}

void PolicyBasedBannerAdProvider::OnBannerStyleChange(std::string_view) {
    // Without a banner there is nothing to update: the next load passes the same style object,
    // which already holds the change.
    if (loadedAdConfig) adProvider_.SetAdStyle(loadedAdConfig->adUnitId, adStyle_);
}

}  // namespace Tavrin::Sdk::Ads
