#pragma once

#include <map>

#include "sdk/ads/mediation/mediated_provider.hpp"

namespace Tavrin::Sdk::MediationMax {

/// Banners from the mediation plug-in, one for each ad unit. An operation on a unit that has none does nothing.
class ApplovinMaxBannerAdProvider final : public IBannerAdProvider, public MediatedProvider {
public:
    explicit ApplovinMaxBannerAdProvider(const ProviderParts& parts) : MediatedProvider(AdType::Banner, parts) {}

    Task<> InitializeAsync() override;
    bool CanShowAd(const std::string& adUnitId) override { return createdBanners_.contains(adUnitId); }
    void ShowAd(const std::string& adUnitId) override;
    void HideAd(const std::string& adUnitId) override;
    void DestroyAd(const std::string& adUnitId) override;
    BannerStylePtr GetAdStyle(const std::string& adUnitId) override;
    void SetAdStyle(const std::string& adUnitId, BannerStylePtr style) override;
    RectInt GetAdRect(const std::string& adUnitId) override;

    /// A load that fails leaves no banner behind. Loading a unit that has one already is such a failure.
    Task<bool> LoadAdAsync(std::string adUnitId, std::optional<std::string> placementName,
                           BannerStylePtr style) override;

private:
    struct BannerInfo {
        BannerStylePtr bannerStyle;
        std::optional<std::string> placementName;
        bool isShown = false;
    };

    BannerInfo* Find(const std::string& adUnitId);
    Task<bool> RequestLoad(std::string adUnitId, BannerInfo banner);
    void CreateBanner(const std::string& adUnitId, const BannerInfo& banner);
    void Discard(const std::string& adUnitId);
    void SendCustomData(const std::string& adUnitId, const BannerInfo& banner);
    void UpdateAllCustomBannerData();
    void OnClicked(const MediatedAd& ad);

    std::map<std::string, BannerInfo> createdBanners_;
};

}  // namespace Tavrin::Sdk::MediationMax
