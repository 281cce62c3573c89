#pragma once

#include "sdk/ads/ad_providers.hpp"
#include "sdk/ads/test_ads/document_view.hpp"

namespace Tavrin::Sdk::Ads::Dummy {

/// The test banner. While it is shown at the bottom, the game's controls keep clear of it.
class DummyBannerAd final : public DocumentView {
public:
    static constexpr const char* kDocument = "TavrinDummyAds/BannerAd";
    static constexpr ViewDepth kDepth = ViewDepth::Banner;

    Signal<> BannerClicked;

    /// Throws `ArgumentOutOfRangeException` for a position that is neither top nor bottom.
    void SetBannerStyle(BannerStylePtr style);

    /// In pixels from the screen's bottom left.
    Rect GetBannerRect() const { return Element("banner")->ScreenRect(); }

    void OnCreate() override;
    void OnEnable() override { ApplyStyle(); }
    void OnDisable() override;

private:
    void ApplyStyle();
    void UpdateBannerMargin(BannerPosition position);

    BannerStylePtr currentBannerStyle_;
};

}  // namespace Tavrin::Sdk::Ads::Dummy
