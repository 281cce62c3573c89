/*
 * Simulates the loading and showing of ads. A load waits for its configured time or asks the
 * tester through a prompt, and its outcome goes out as AdLoaded or AdLoadFailed. The full-screen
 * providers then open a page on each show and translate its signals into provider events. The
 * banner provider builds its view as soon as the load succeeds, and showing and hiding only switch
 * that one object on and off.
 */
#include "sdk/ads/test_ads/dummy_providers.hpp"

#include "sdk/ads/ad_payloads.hpp"
#include "sdk/ads/test_ads/ad_load_prompt.hpp"
#include "sdk/ads/test_ads/document_view.hpp"
#include "sdk/ads/test_ads/dummy_ad_pages.hpp"
#include "sdk/ads/test_ads/dummy_banner_ad.hpp"
#include "sdk/services/config/config.hpp"

namespace Tavrin::Sdk::Ads::Dummy {
namespace {

struct DummyAdsConfig {
    static constexpr Configuration::ConfigAttribute kConfig{"sdk-ads-dummy"};

    bool showAdPrompts = false;  ///< Off, a load just takes its time and succeeds.
    float bannerLoadDurationInSeconds = 2;
    float interstitialLoadDurationInSeconds = 2;
    float rewardedLoadDurationInSeconds = 3;

    void Describe(Configuration::ConfigMembers& members) {
        members.Add("ShowAdPrompts", showAdPrompts);
        members.Add("BannerLoadDurationInSeconds", bannerLoadDurationInSeconds);
        members.Add("InterstitialLoadDurationInSeconds", interstitialLoadDurationInSeconds);
        members.Add("RewardedLoadDurationInSeconds", rewardedLoadDurationInSeconds);
    }
};

// The member pointer picks the format's duration from the settings. They are copied at the start,
// so a change during the wait does not touch this load.
Task<bool> SimulateLoad(std::string adUnitId, const char* adName, float DummyAdsConfig::*seconds) {
    const DummyAdsConfig config = Configuration::Config::GetHandle<DummyAdsConfig>()->Config();
    // A negative duration counts as zero, which without prompts succeeds with no delay at all.
    const Seconds duration(std::max(config.*seconds, 0.0f));
    if (config.showAdPrompts) co_return co_await LoadAdPromptContainer::Show(adUnitId, adName, duration);
    if (duration > Seconds::zero()) co_await Delay(duration);
    co_return true;
}

}  // namespace

Task<bool> DummyFullScreenAdProvider::LoadAdAsync(std::string adUnitId) {
    // An ad that is already loaded answers at once, without raising AdLoaded again.
    if (isAdLoaded_) co_return true;
    const bool loaded = co_await WaitForLoad(adUnitId);
    // Set before AdLoaded goes out, so that a handler can show the ad straight away. A failure
    // leaves the flag alone, since an overlapping load may have set it meanwhile.
    if (loaded) isAdLoaded_ = true;
    (loaded ? AdLoaded : AdLoadFailed).Emit(MakeAdInfo(adUnitId));
    co_return loaded;
}

void DummyFullScreenAdProvider::ShowAd(const std::string& adUnitId, const std::string& placementName) {
    const AdInfoPtr info = MakeAdInfo(adUnitId, placementName);
    if (!isAdLoaded_) return AdShowFailed.Emit(info);

    DummyAdPage& page = OpenPage();
    page.SetAdInfo(info);
    page.FailedToShow.Connect(*this, [this, info] { AdShowFailed.Emit(info); });
    // Hidden comes before the reward, so listeners must not take AdHidden as a sign that none was
    // earned. A rewarded page that fails raises AdShowFailed first and then comes through here
    // too.
    page.Closed.Connect(*this, [this, info, &page] {
        AdHidden.Emit(info);
        if (page.Reward()) AdRewardEarned.Emit(info, page.Reward());
    });
    // Cleared before AdShown goes out: a handler that asks for the next ad would otherwise be told
    // that one is loaded.
    isAdLoaded_ = false;
    AdShown.Emit(info);
}

Task<bool> DummyInterstitialAdProvider::WaitForLoad(const std::string& adUnitId) {
    return SimulateLoad(adUnitId, "Interstitial", &DummyAdsConfig::interstitialLoadDurationInSeconds);
}

DummyAdPage& DummyInterstitialAdProvider::OpenPage() { return CreateView<DummyInterstitialAd>(); }

Task<bool> DummyRewardedAdProvider::WaitForLoad(const std::string& adUnitId) {
    return SimulateLoad(adUnitId, "Rewarded", &DummyAdsConfig::rewardedLoadDurationInSeconds);
}

DummyAdPage& DummyRewardedAdProvider::OpenPage() { return CreateView<DummyRewardedAd>(); }

Task<bool> DummyBannerAdProvider::LoadAdAsync(std::string adUnitId, std::optional<std::string> placementName,
                                              BannerStylePtr style) {
    const AdInfoPtr info = MakeAdInfo(adUnitId, placementName);
    const bool loaded = co_await SimulateLoad(adUnitId, "Banner", &DummyAdsConfig::bannerLoadDurationInSeconds);
    if (loaded) {
        // The old banner goes only once the new load has succeeded, so a failed load leaves it in
        // place.
        DestroyAd(adUnitId);
        instantiatedBannerAd_ = CreateView<DummyBannerAd>();
        instantiatedBannerAd_->BannerClicked.Connect(*this, [this, info] { AdClicked.Emit(info); });
        SetAdStyle(adUnitId, style);
        // A loaded banner stays out of sight until ShowAd.
        HideAd(adUnitId);
    }
    (loaded ? AdLoaded : AdLoadFailed).Emit(info);
    co_return loaded;
}

void DummyBannerAdProvider::ShowAd(const std::string&) {
    if (instantiatedBannerAd_) instantiatedBannerAd_->SetActive(true);
}

void DummyBannerAdProvider::HideAd(const std::string&) {
    if (instantiatedBannerAd_) instantiatedBannerAd_->SetActive(false);
}

void DummyBannerAdProvider::DestroyAd(const std::string& adUnitId) {
    HideAd(adUnitId);
    // The reference is emptied along with the banner, so CanShowAd turns false and later calls
    // find nothing to act on.
    if (const auto banner = std::exchange(instantiatedBannerAd_, nullptr)) banner->Object().Destroy();
}

void DummyBannerAdProvider::SetAdStyle(const std::string&, BannerStylePtr style) {
    // Kept even when there is no banner, for GetAdStyle to return. The next load replaces it with
    // its own style.
    currentStyle_ = std::move(style);
    if (instantiatedBannerAd_) instantiatedBannerAd_->SetBannerStyle(currentStyle_);
}

RectInt DummyBannerAdProvider::GetAdRect(const std::string&) {
    // A hidden banner covers nothing, so it answers an empty rectangle just as a missing one does.
    if (!instantiatedBannerAd_ || !instantiatedBannerAd_->Object().IsActive()) return {};
    const Rect rect = instantiatedBannerAd_->GetBannerRect();
    return RoundToPixels(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace Tavrin::Sdk::Ads::Dummy
