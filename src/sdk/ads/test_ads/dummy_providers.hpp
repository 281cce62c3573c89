/*
 * Declares ad providers whose loads are simulated and whose ads are views inside the game. The two
 * full-screen providers share one base, which runs the load and show sequence and calls
 * WaitForLoad for the outcome and OpenPage for the view. The banner provider keeps its view from
 * one show to the next.
 */
#pragma once

#include "sdk/ads/ad_providers.hpp"

namespace Tavrin::Sdk::Ads::Dummy {

// Forward declarations are enough here, which keeps the view headers out of every file that
// includes this one.
class DummyAdPage;
class DummyBannerAd;

/// Holds at most one loaded ad, which a show uses up however it ends.
class DummyFullScreenAdProvider : public virtual IFullScreenAdProvider, public Owner {
public:
    Task<> InitializeAsync() override { return {}; }
    bool CanShowAd(const std::string&) override { return isAdLoaded_; }
    void ShowAd(const std::string& adUnitId, const std::string& placementName) override;
    Task<bool> LoadAdAsync(std::string adUnitId) override;

protected:
    // Only decides the outcome. LoadAdAsync sets the flag and raises the events, so an override
    // should do neither.
    virtual Task<bool> WaitForLoad(const std::string& adUnitId) = 0;
    virtual DummyAdPage& OpenPage() = 0;

private:
    // Set by a successful load and cleared by the show that opens a page.
    bool isAdLoaded_ = false;
};

class DummyInterstitialAdProvider final : public DummyFullScreenAdProvider, public IInterstitialAdProvider {
    Task<bool> WaitForLoad(const std::string& adUnitId) override;
    DummyAdPage& OpenPage() override;
};

class DummyRewardedAdProvider final : public DummyFullScreenAdProvider, public IRewardedAdProvider {
    Task<bool> WaitForLoad(const std::string& adUnitId) override;
    DummyAdPage& OpenPage() override;
};

/// Has one banner, whatever the ad unit. A new load replaces it.
class DummyBannerAdProvider final : public IBannerAdProvider, public Owner {
public:
    Task<> InitializeAsync() override { return {}; }
    // True for a hidden banner as well, since it only asks whether one exists.
    bool CanShowAd(const std::string&) override { return static_cast<bool>(instantiatedBannerAd_); }
    void ShowAd(const std::string&) override;
    void HideAd(const std::string&) override;
    void DestroyAd(const std::string&) override;
    BannerStylePtr GetAdStyle(const std::string&) override { return currentStyle_; }
    void SetAdStyle(const std::string&, BannerStylePtr style) override;
    Task<bool> LoadAdAsync(std::string adUnitId, std::optional<std::string> placementName,
                           BannerStylePtr style) override;
    RectInt GetAdRect(const std::string&) override;

private:
    Ref<DummyBannerAd> instantiatedBannerAd_;
    BannerStylePtr currentStyle_;
};

}  // namespace Tavrin::Sdk::Ads::Dummy
