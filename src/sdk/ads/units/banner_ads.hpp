#pragma once

#include "sdk/ads/units/banner_style.hpp"
#include "sdk/ads/units/unit_events.hpp"

namespace Tavrin::Sdk::Ads {

/// The banner unit. It loads only when asked, and remembers a show that it could not grant, so that the banner appears
/// by itself once it is available. The provider must outlive it.
class PolicyBasedBannerAdProvider final : public IBannerAds, public WaterfallAdManager {
public:
    PolicyBasedBannerAdProvider(IBannerAdProvider& adProvider,
                                const Configuration::ConfigHandlePtr<BannerWaterfallConfig>& config,
                                const UnitContext& context);

    Task<> InitializeAsync();

    IBannerAdEvents& Events() override { return events_; }
    IBannerStyle& AdStyle() override { return *adStyle_; }

    /// Dropped before initialisation, and while a banner is loading or loaded.
    void LoadAd(std::optional<std::string> placementName) override;
    void ShowAd() override;

    // While a show is pending, these two only call that off.
    void HideAd() override;
    void DestroyAd() override;

    RectInt GetAdRect() override;

private:
    bool ProviderCanShow(const std::string& adUnitId) override { return adProvider_.CanShowAd(adUnitId); }

    Task<bool> LoadFromProvider(std::string adUnitId);
    Task<> RunWaterfall();
    void OnAdAvailabilityChange(bool available, const AdInfoPtr&);
    void OnBannerStyleChange(std::string_view);

    IBannerAdProvider& adProvider_;
    std::shared_ptr<BannerStyle> adStyle_;
    BannerAdEvents events_;
    bool isLoading_ = false;
    std::optional<std::string> adLoadPlacementName_ = "defaultPlacementName";
    bool adShowIsPending_ = false;
};

}  // namespace Tavrin::Sdk::Ads
