#include "sdk/services/bridge/tavrin_corvel_ads.hpp"

#include <functional>

#include "sdk/ads/ad_units.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using Sdk::Ads::IBannerAds;
using UnitPosition = Sdk::Ads::BannerPosition;

UnitPosition ToUnitPosition(BannerPosition position) {
    return position == BannerPosition::TOP ? UnitPosition::Top : UnitPosition::Bottom;
}

void WithBannerOnceInitialized(std::function<void(IBannerAds&)> request) {
    Bridge().WhenInitialized([request = std::move(request)] {
        if (auto* ads = ReadyAds()) request(ads->Banner());
    });
}

}  // namespace

void ITavrinCorvelAds::ShowRewardedVideoAd(const std::string& placementName, PlacementId) {
    if (auto* ads = ReadyAds()) ads->Rewarded().ShowAd(placementName);
}

bool ITavrinCorvelAds::IsRewardedVideoAdAvailable(PlacementId) const {
    return ReadyAds() != nullptr && ReadyAds()->Rewarded().IsAdAvailable();
}

bool ITavrinCorvelAds::IsHighValueRewardedVideoAdAvailable() const {
    return ReadyAds() != nullptr && ReadyAds()->Rewarded().IsHighValueAdAvailable();
}

void ITavrinCorvelAds::LoadBanner(BannerSize, BannerPosition position, PlacementId, std::optional<Color>) {
    WithBannerOnceInitialized([position](IBannerAds& banner) {
        banner.AdStyle().SetPosition(ToUnitPosition(position));
        banner.LoadAd(std::nullopt);
    });
}

void ITavrinCorvelAds::ShowBanner(PlacementId) {
    if (auto* ads = ReadyAds()) ads->Banner().ShowAd();
}

void ITavrinCorvelAds::HideBanner(PlacementId) {
    if (auto* ads = ReadyAds()) ads->Banner().HideAd();
}

void ITavrinCorvelAds::DestroyBanner(PlacementId) {
    if (auto* ads = ReadyAds()) ads->Banner().DestroyAd();
}

int ITavrinCorvelAds::GetBannerHeight(PlacementId) const {
    return ReadyAds() != nullptr ? ReadyAds()->Banner().GetAdRect().height : 0;
}

void ITavrinCorvelAds::SetBannerPosition(BannerPosition position, PlacementId) {
    WithBannerOnceInitialized(
        [position](IBannerAds& banner) { banner.AdStyle().SetPosition(ToUnitPosition(position)); });
}

void ITavrinCorvelAds::SetBannerBackgroundColor(Color color, PlacementId) {
    WithBannerOnceInitialized([color](IBannerAds& banner) { banner.AdStyle().SetBackgroundColor(color); });
}

std::vector<BannerData> ITavrinCorvelAds::GetAllDisplayedBannerData() const {
    if (ReadyAds() == nullptr) return {};
    const auto& style = ReadyAds()->Banner().AdStyle();
    const auto position = style.Position() == UnitPosition::Top ? BannerPosition::TOP : BannerPosition::BOTTOM;
    return {{position, style.BackgroundColor()}};
}

void ITavrinCorvelAds::ShowInterstitial(const std::string& placementName, PlacementId) {
    if (auto* ads = ReadyAds()) ads->Interstitial().ShowAd(placementName);
}

bool ITavrinCorvelAds::IsInterstitialAvailable(PlacementId) const {
    return ReadyAds() != nullptr && ReadyAds()->Interstitial().IsAdAvailable();
}

bool ITavrinCorvelAds::IsHighValueInterstitialAvailable() const {
    return ReadyAds() != nullptr && ReadyAds()->Interstitial().IsHighValueAdAvailable();
}

}  // namespace ZizudaRovaz::TavrinCorvel
