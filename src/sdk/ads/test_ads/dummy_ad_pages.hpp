#pragma once

#include "sdk/ads/ad_units.hpp"
#include "sdk/ads/test_ads/document_view.hpp"

namespace Tavrin::Sdk::Ads::Dummy {

/// A full-screen test ad. The game is paused behind it, and any of its buttons destroys it.
class DummyAdPage : public DocumentView {
public:
    static constexpr ViewDepth kDepth = ViewDepth::Page;

    Signal<> Closed;
    Signal<> FailedToShow;

    void SetAdInfo(AdInfoPtr info);

    /// Null unless one was granted.
    const AdRewardPtr& Reward() const { return reward; }

    void OnEnable() override;

protected:
    virtual void OnFailToShowButtonClicked();
    void OnClose();

    AdInfoPtr adInfo;
    AdRewardPtr reward;

private:
    void Dismiss();
};

class DummyInterstitialAd final : public DummyAdPage {
public:
    static constexpr const char* kDocument = "TavrinDummyAds/InterstitialAd";
};

/// Unlike the interstitial, it also reports being closed after it has failed.
class DummyRewardedAd final : public DummyAdPage {
public:
    static constexpr const char* kDocument = "TavrinDummyAds/RewardedAd";

    void OnEnable() override;

private:
    void OnFailToShowButtonClicked() override;
    void OnGrantRewardButtonClicked();
};

}  // namespace Tavrin::Sdk::Ads::Dummy
