/*
 * Creates, shows, styles and destroys banners through the mediation plug-in, with one map entry
 * for each unit that has a banner. A load passes through LoadAndValidate, which runs RequestLoad
 * and then waits for the plug-in's answer; its result is raised as an event. The map decides
 * whether an operation reaches the plug-in, so entry and plug-in banner have to be made and
 * removed together.
 */
#include "sdk/ads/mediation/banner_provider.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/screen.hpp"
#include "sdk/ads/ad_payloads.hpp"
#include "sdk/services/foundation/errors.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

AdViewPosition PositionOf(const IReadOnlyBannerStyle& style) {
    return style.Position() == BannerPosition::Top ? AdViewPosition::TopCentre : AdViewPosition::BottomCentre;
}

}  // namespace

Task<> ApplovinMaxBannerAdProvider::InitializeAsync() {
    plugin.CallbacksOf(format).clicked.Connect(*this, &ApplovinMaxBannerAdProvider::OnClicked);
    // The custom data is stored with the plug-in's banner, so it has to be sent again whenever the
    // analytics declares it out of date.
    analytics.CustomBannerDataInvalidated().Connect(*this, &ApplovinMaxBannerAdProvider::UpdateAllCustomBannerData);
    return Start(*this);
}

// The pointer leads into the map and is valid only until that entry is erased.
ApplovinMaxBannerAdProvider::BannerInfo* ApplovinMaxBannerAdProvider::Find(const std::string& adUnitId) {
    const auto entry = createdBanners_.find(adUnitId);
    return entry != createdBanners_.end() ? &entry->second : nullptr;
}

void ApplovinMaxBannerAdProvider::ShowAd(const std::string& adUnitId) {
    if (BannerInfo* banner = Find(adUnitId)) {
        banner->isShown = true;
        plugin.ShowBanner(adUnitId);
    }
}

void ApplovinMaxBannerAdProvider::HideAd(const std::string& adUnitId) {
    if (BannerInfo* banner = Find(adUnitId)) {
        banner->isShown = false;
        plugin.HideBanner(adUnitId);
    }
}

void ApplovinMaxBannerAdProvider::DestroyAd(const std::string& adUnitId) {
    monitors.AdLoadConsumed(adUnitId);
    if (Find(adUnitId) != nullptr) Discard(adUnitId);
}

void ApplovinMaxBannerAdProvider::Discard(const std::string& adUnitId) {
    // The entry goes before the waiting loads are failed, so the clean-up of such a load finds no
    // banner and does not destroy it twice. The id must not be a reference to the map's own key,
    // which dies here.
    createdBanners_.erase(adUnitId);
    plugin.DestroyBanner(adUnitId);
    AbandonLoads(adUnitId);
}

BannerStylePtr ApplovinMaxBannerAdProvider::GetAdStyle(const std::string& adUnitId) {
    const BannerInfo* banner = Find(adUnitId);
    return banner != nullptr ? banner->bannerStyle : nullptr;
}

void ApplovinMaxBannerAdProvider::SetAdStyle(const std::string& adUnitId, BannerStylePtr style) {
    if (BannerInfo* banner = Find(adUnitId)) {
        // The style must not be null, as it is dereferenced just below when the unit has a banner.
        banner->bannerStyle = style;
        plugin.SetBannerBackgroundColor(adUnitId, style->BackgroundColor());
        plugin.SetBannerPosition(adUnitId, PositionOf(*style));
    }
}

RectInt ApplovinMaxBannerAdProvider::GetAdRect(const std::string& adUnitId) {
    const BannerInfo* banner = Find(adUnitId);
    if (banner == nullptr || !banner->isShown) return {};
    const Rect layout = plugin.BannerLayout(adUnitId);
    // Compares the squared size, so a layout with no extent yet counts as no rectangle.
    if (glm::dot(layout.Size(), layout.Size()) < 1e-10f) return {};

    const float density = plugin.ScreenDensity();
    // Turns the plug-in's top-down units into pixels counted from the bottom. On a screen 2400
    // pixels high with density 3, a layout at y 750 and height 50 gives 2400 - 2250 - 150 = 0, the
    // bottom edge; at y 0 it gives 2250.
    const float bottom = Service<Screen>().Size().y - layout.y * density - layout.height * density;
    return RoundToPixels(layout.x * density, bottom, layout.width * density, layout.height * density);
}

Task<bool> ApplovinMaxBannerAdProvider::LoadAdAsync(std::string adUnitId, std::optional<std::string> placementName,
                                                    BannerStylePtr style) {
    const auto load = LoadAndValidate(adUnitId, [&] { return RequestLoad(adUnitId, {style, placementName}); });
    const bool loaded = co_await load;
    // Removed before the event is raised, so a subscriber that loads the same unit again at once
    // does not run into the old entry.
    if (!loaded) DestroyAd(adUnitId);
    Raise(loaded ? AdLoaded : AdLoadFailed, MakeAdInfo(adUnitId));
    co_return loaded;
}

Task<bool> ApplovinMaxBannerAdProvider::RequestLoad(std::string adUnitId, BannerInfo banner) {
    try {
        co_await monitors.BeforeAdLoadAsync(adUnitId, banner.bannerStyle);
        // Registered ahead of the creation, because creating a banner already starts its load.
        analytics.RegisterAdLoadStarted(adUnitId);
        CreateBanner(adUnitId, banner);
        co_return true;
    } catch (...) {
        logger->LogError("Exception while loading a banner ad.", std::current_exception());
    }
    // Reached after any exception, including the one for a unit that has a banner already: that
    // earlier banner is destroyed too, and a load still waiting for it fails.
    Discard(adUnitId);
    co_return false;
}

void ApplovinMaxBannerAdProvider::CreateBanner(const std::string& adUnitId, const BannerInfo& banner) {
    // The entry has to exist before SetAdStyle is called below, which ignores units that are not
    // in the map.
    if (!createdBanners_.emplace(adUnitId, banner).second) {
        throw InvalidOperationException("There is a banner for " + adUnitId + " already.");
    }
    plugin.CreateBanner(adUnitId, PositionOf(*banner.bannerStyle));
    plugin.SetAdUnitParameter(format, adUnitId, "adaptive_banner", "true");
    plugin.SetAdUnitParameter(format, adUnitId, "disable_auto_retries", "true");
    SetAdStyle(adUnitId, banner.bannerStyle);
    plugin.SetBannerPlacement(adUnitId, banner.placementName);
    SendCustomData(adUnitId, banner);
}

void ApplovinMaxBannerAdProvider::SendCustomData(const std::string& adUnitId, const BannerInfo& banner) {
    plugin.SetBannerCustomData(adUnitId, analytics.MakeBannerAdCustomData(adUnitId, banner.placementName));
}

void ApplovinMaxBannerAdProvider::UpdateAllCustomBannerData() {
    for (const auto& [adUnitId, banner] : createdBanners_) SendCustomData(adUnitId, banner);
}

void ApplovinMaxBannerAdProvider::OnClicked(const MediatedAd& ad) {
    // A click may name a unit whose banner is gone; it is still raised, without a placement.
    const BannerInfo* banner = Find(ad.adUnitId);
    Raise(AdClicked, MakeAdInfo(ad.adUnitId, banner != nullptr ? banner->placementName : std::nullopt));
}

}  // namespace Tavrin::Sdk::MediationMax
