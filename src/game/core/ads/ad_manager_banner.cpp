/*
 * Counts level loads to decide when the bottom banner is fetched and when it appears. With a
 * preload level of 2 and a show level of 4, the second load fetches it, the loaded event holds it
 * back, and the fourth load shows it.
 */
#include "game/core/ads/ad_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/events/events.hpp"

namespace Game {

using namespace TavrinCorvel;

void AdManager::CheckBannerLoad() {
    // A second call before the two frames are over replaces the first, so both count as one level
    // load.
    lateBanners_.Stop();
    lateBanners_ = StartRoutine(CallLateBanners());
}

void AdManager::ShowBannerAd() {
    if (!bannerDisabled) LoadBanner();
}

Routine AdManager::CallLateBanners() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    ++levelLoadCount_;
    bannerShowLevel_ = DVR::BN_SHOW_LEVEL();
    if (levelLoadCount_ >= DVR::BN_PRELOAD_LEVEL() && !bannerAlreadyLoaded_) LoadBanner();
    if (!bannerAlreadyShown_) ShowBannerIfDue();
}

void AdManager::LoadBanner() {
    Events::onBannerAdLoadedEvent.Connect(*this, &AdManager::OnBannerAdLoadedEvent);
    Bridge().LoadBanner(BannerSize::BANNER, BannerPosition::BOTTOM, {}, kClear);
}

void AdManager::ShowBannerIfDue() {
    if (bannerDisabled || levelLoadCount_ < bannerShowLevel_) return;
    Bridge().ShowBanner();
    bannerAlreadyShown_ = true;
}

void AdManager::OnBannerAdLoadedEvent(const AdInfo&) {
    bannerAlreadyLoaded_ = true;
    ShowBannerIfDue();
}

}  // namespace Game
