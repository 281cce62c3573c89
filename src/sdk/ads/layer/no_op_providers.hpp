/*
 * Provides null objects, so that the layer can call a provider for every format without checking
 * for null. Nothing can be shown, and a load reports failure both through `AdLoadFailed` and
 * through its result.
 */
#pragma once

#include "sdk/ads/ad_payloads.hpp"
#include "sdk/ads/ad_providers.hpp"

// What stands in for a format that no module offers: every load fails.

namespace Tavrin::Sdk::Ads {

template <class Format>
class NoOpFullScreenAdProvider final : public Format {
public:
    Task<> InitializeAsync() override { return {}; }
    bool CanShowAd(const std::string&) override { return false; }
    // Raises no event, not even a failure, so a caller that waits for an outcome must ask
    // `CanShowAd` first.
    void ShowAd(const std::string&, const std::string&) override {}
    Task<bool> LoadAdAsync(std::string adUnitId) override {
        // Emitted before the function returns, so listeners hear of the failure before the caller
        // has the task in hand.
        this->AdLoadFailed.Emit(MakeAdInfo(adUnitId));
        return CompletedTask(false);
    }
};

using NoOpRewardedAdProvider = NoOpFullScreenAdProvider<IRewardedAdProvider>;
using NoOpInterstitialAdProvider = NoOpFullScreenAdProvider<IInterstitialAdProvider>;

class NoOpBannerAdProvider final : public IBannerAdProvider {
public:
    Task<> InitializeAsync() override { return {}; }
    bool CanShowAd(const std::string&) override { return false; }
    void ShowAd(const std::string&) override {}
    void HideAd(const std::string&) override {}
    void DestroyAd(const std::string&) override {}
    // Null even after `SetAdStyle`, which keeps nothing.
    BannerStylePtr GetAdStyle(const std::string&) override { return nullptr; }
    void SetAdStyle(const std::string&, BannerStylePtr) override {}
    RectInt GetAdRect(const std::string&) override { return {}; }
    Task<bool> LoadAdAsync(std::string adUnitId, std::optional<std::string>, BannerStylePtr) override {
        AdLoadFailed.Emit(MakeAdInfo(adUnitId));
        return CompletedTask(false);
    }
};

}  // namespace Tavrin::Sdk::Ads
