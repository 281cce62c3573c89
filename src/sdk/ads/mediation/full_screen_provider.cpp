/*
 * Loads and shows interstitials or rewarded ads, the format deciding which set of plug-in
 * callbacks is used. A load asks the plug-in and then waits in LoadAndValidate for its answer,
 * while a show returns at once and its course is reported later through the callbacks. Each
 * callback updates monitors or analytics where needed before it raises the public event, so
 * subscribers see the bookkeeping done.
 */
#include "sdk/ads/mediation/full_screen_provider.hpp"

#include "sdk/ads/ad_payloads.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

AdInfoPtr InfoOf(const MediatedAd& ad) { return MakeAdInfo(ad.adUnitId, ad.placement); }

}  // namespace

Task<> MediatedFullScreenProvider::InitializeAsync() {
    MediationCallbacks& callbacks = plugin.CallbacksOf(format);
    callbacks.clicked.Connect(*this, &MediatedFullScreenProvider::OnClicked);
    callbacks.displayed.Connect(*this, &MediatedFullScreenProvider::OnDisplayed);
    callbacks.displayFailed.Connect(*this, &MediatedFullScreenProvider::OnDisplayFailed);
    callbacks.hidden.Connect(*this, &MediatedFullScreenProvider::OnHidden);
    // An interstitial earns no reward, so that callback is left unconnected for it.
    if (format == AdType::RewardedVideo) {
        callbacks.rewardReceived.Connect(*this, &MediatedFullScreenProvider::OnRewardReceived);
    }
    // Comes last, so the handlers above are in place before the plug-in is started.
    return Start(*this);
}

void MediatedFullScreenProvider::ShowAd(const std::string& adUnitId, const std::string& placementName) {
    if (!monitors.ValidateAdCanShow(adUnitId)) {
        // Consumed first, since the event sets the next load going at once.
        monitors.AdLoadConsumed(adUnitId);
        return Raise(AdShowFailed, MakeAdInfo(adUnitId, placementName));
    }
    const std::string customData = analytics.MakeFullScreenAdCustomData(adUnitId, placementName);
    analytics.RegisterAdShowStarted(adUnitId);
    // Nothing is raised here: success or failure arrives in OnDisplayed or OnDisplayFailed.
    plugin.Show(format, adUnitId, placementName, customData);
}

Task<bool> MediatedFullScreenProvider::LoadAdAsync(std::string adUnitId) {
    const auto load = LoadAndValidate(adUnitId, [&] { return RequestLoad(adUnitId); });
    const bool loaded = co_await load;
    // Covers a refusal by the monitors as well as a failed or unanswered request, and precedes the
    // event for the same reason as in ShowAd.
    if (!loaded) monitors.AdLoadConsumed(adUnitId);
    Raise(loaded ? AdLoaded : AdLoadFailed, MakeAdInfo(adUnitId));
    co_return loaded;
}

Task<bool> MediatedFullScreenProvider::RequestLoad(std::string adUnitId) {
    try {
        co_await monitors.BeforeAdLoadAsync(adUnitId);
        // Retrying is the waterfall's business.
        plugin.SetAdUnitParameter(format, adUnitId, "disable_auto_retries", "true");
        analytics.RegisterAdLoadStarted(adUnitId);
        plugin.Load(format, adUnitId);
        // Means only that the plug-in was asked. LoadAndValidate is already listening by now, so
        // even an answer given during the call to Load is caught.
        co_return true;
    } catch (...) {
        logger->LogError(format == AdType::Interstitial ? "Exception while loading an interstitial ad."
                                                        : "Exception while loading a rewarded ad.",
                         std::current_exception());
        co_return false;
    }
}

void MediatedFullScreenProvider::OnClicked(const MediatedAd& ad) {
    analytics.RegisterAdClicked(ad.adUnitId);
    Raise(AdClicked, InfoOf(ad));
}

void MediatedFullScreenProvider::OnDisplayed(const MediatedAd& ad) {
    // The ad is used up once it is on screen, so a subscriber to AdShown can start the next load
    // while this one is still displayed.
    monitors.AdLoadConsumed(ad.adUnitId);
    analytics.RegisterAdDisplayed(ad.adUnitId);
    Raise(AdShown, InfoOf(ad));
}

void MediatedFullScreenProvider::OnDisplayFailed(const MediatedAd& ad, const MediationError&) {
    monitors.AdLoadConsumed(ad.adUnitId);
    analytics.RegisterAdDisplayFailed(ad.adUnitId);
    Raise(AdShowFailed, InfoOf(ad));
}

void MediatedFullScreenProvider::OnHidden(const MediatedAd& ad) {
    // The load is not consumed here, since OnDisplayed has done so; doing it again could hit a
    // newer load.
    analytics.RegisterAdHidden(ad.adUnitId, ad);
    Raise(AdHidden, InfoOf(ad));
}

void MediatedFullScreenProvider::OnRewardReceived(const MediatedAd& ad, const MediatedReward& reward) {
    // Raised as it arrives, with no assumption about whether the ad has been hidden yet.
    Raise(AdRewardEarned, InfoOf(ad), std::make_shared<AdReward>(reward.label, reward.amount, ad.placement));
}

}  // namespace Tavrin::Sdk::MediationMax
