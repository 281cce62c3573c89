/*
 * Plays the part of an ad network in memory: loads mark full-screen units as ready, shows use them
 * up, and banners are kept in a map by unit. Callers hear of results through the callbacks of the
 * format, and the result of a load comes from a job posted to the main thread rather than from the
 * call itself.
 */
#include "platform/ads/placeholder_mediation.hpp"

#include "engine/ui/interface.hpp"
#include "platform/ads/placeholder_banner.hpp"
#include "platform/ads/placeholder_page.hpp"

namespace Platform {
namespace {

using Tavrin::Sdk::MediationMax::MediatedAd;

MediatedAd PlaceholderFor(const std::string& adUnitId, const std::string& placement = "") {
    return {.adUnitId = adUnitId, .placement = placement, .networkName = "Placeholder", .revenuePrecision = "exact"};
}

}  // namespace

void PlaceholderMediation::FillSoon(AdType format, Text adUnitId) {
    // The capture copies the string, though Text is a reference, so the job doesn't depend on the
    // caller's argument.
    PostToMainThread([this, format, adUnitId] {
        // The banner may have been destroyed since the job was posted.
        if (format == AdType::Banner && !banners_.contains(adUnitId)) return;
        // Entered before the signal, so that a listener finds IsReady true.
        if (format != AdType::Banner) ready_.emplace(format, adUnitId);
        CallbacksOf(format).loaded.Raise(PlaceholderFor(adUnitId));
    });
}

void PlaceholderMediation::Load(AdType format, Text adUnitId) { FillSoon(format, adUnitId); }

void PlaceholderMediation::Show(AdType format, Text adUnitId, Text placement, Text) {
    auto& callbacks = CallbacksOf(format);
    const MediatedAd ad = PlaceholderFor(adUnitId, placement);
    // Uses up the fill even when the next check refuses the show, so the unit then needs another
    // Load.
    if (ready_.erase({format, adUnitId}) == 0) return callbacks.displayFailed.Raise(ad, {.message = "No ad is loaded"});
    if (openPage_) return callbacks.displayFailed.Raise(ad, {.message = "Another ad is open"});

    const bool isRewarded = format == AdType::RewardedVideo;
    openPage_ = PlaceholderPage::Open(isRewarded);
    openPage_->closed.Connect(*this, [this, &callbacks, ad, isRewarded](bool watchedToEnd) {
        // Cleared before the signals, so that a listener can already open another ad. The reward
        // is raised before hidden.
        openPage_ = nullptr;
        if (isRewarded && watchedToEnd) callbacks.rewardReceived.Raise(ad, {.label = "Reward", .amount = 1});
        callbacks.hidden.Raise(ad);
    });
    callbacks.displayed.Raise(ad);
    callbacks.revenuePaid.Raise(ad);
}

void PlaceholderMediation::CreateBanner(Text adUnitId, AdViewPosition position) {
    if (banners_.emplace(adUnitId, Banner{position}).second) FillSoon(AdType::Banner, adUnitId);
}

void PlaceholderMediation::SetBannerPlacement(Text adUnitId, const std::optional<std::string>& placement) {
    // Throws std::out_of_range for a unit without CreateBanner, as do the other banner methods
    // that use at().
    banners_.at(adUnitId).placement = placement.value_or("");
}

void PlaceholderMediation::SetBannerPosition(Text adUnitId, AdViewPosition position) {
    Banner& banner = banners_.at(adUnitId);
    banner.position = position;
    if (banner.strip) banner.strip->SetAtTop(position == AdViewPosition::TopCentre);
}

void PlaceholderMediation::ShowBanner(Text adUnitId) {
    Banner& banner = banners_.at(adUnitId);
    if (banner.strip) return banner.strip->SetActive(true);
    banner.strip = PlaceholderBanner::Create();
    SetBannerPosition(adUnitId, banner.position);
    // Reached by the first show only; a later one returns above and reports no revenue.
    CallbacksOf(AdType::Banner).revenuePaid.Raise(PlaceholderFor(adUnitId, banner.placement));
}

void PlaceholderMediation::HideBanner(Text adUnitId) {
    if (const auto strip = banners_.at(adUnitId).strip) strip->SetActive(false);
}

void PlaceholderMediation::DestroyBanner(Text adUnitId) {
    const auto entry = banners_.extract(adUnitId);
    if (!entry || !entry.mapped().strip) return;
    // Switched off ahead of the destruction, so that the strip's OnDisable releases the bottom
    // inset.
    entry.mapped().strip->SetActive(false);
    entry.mapped().strip->Object().Destroy();
}

Rect PlaceholderMediation::BannerLayout(Text adUnitId) {
    const auto strip = banners_.at(adUnitId).strip;
    return strip ? strip->AreaFromTop() : Rect();
}

float PlaceholderMediation::ScreenDensity() { return Service<Interface>().PixelsPerUnit(); }

}  // namespace Platform
