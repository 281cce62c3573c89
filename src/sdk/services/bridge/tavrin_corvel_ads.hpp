#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "sdk/prelude.hpp"

namespace ZizudaRovaz::TavrinCorvel {

enum class BannerPosition { TOP = 0, BOTTOM = 1 };
enum class BannerSize { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };

struct BannerData {
    BannerPosition position = BannerPosition::BOTTOM;
    Color backgroundColor;
};

/// The game's way to ads; outcomes come back through `Events`. Until the SDK is initialised an operation does nothing
/// and answers false, 0 or an empty list, except that banner loads and styles are kept for then.
///
/// The units preload by themselves and choose among their own ad units, so the `Load` operations for full-screen ads
/// are empty and `placementId` is never used.
class ITavrinCorvelAds {
public:
    using PlacementId = std::string_view;

    void LoadExtraRewardedVideoAd(PlacementId = {}) {}
    void LoadHighValueRewardedVideoAd() {}
    void ShowRewardedVideoAd(const std::string& placementName, PlacementId placementId = {});
    void ShowHighValueRewardedVideoAd(const std::string& placementName) { ShowRewardedVideoAd(placementName); }
    bool IsRewardedVideoAdAvailable(PlacementId placementId = {}) const;
    bool IsHighValueRewardedVideoAdAvailable() const;

    /// Only the position is used.
    void LoadBanner(BannerSize size, BannerPosition position, PlacementId placementId = {},
                    std::optional<Color> bannerBackgroundColor = {});
    void LoadBanner(PlacementId = {}) { LoadBanner(BannerPosition::BOTTOM); }
    void LoadBanner(Color, PlacementId = {}) { LoadBanner(BannerPosition::BOTTOM); }
    void LoadBanner(BannerPosition position, PlacementId = {}) { LoadBanner(BannerSize::BANNER, position); }
    void LoadBanner(BannerSize size, PlacementId = {}) { LoadBanner(size, BannerPosition::BOTTOM); }
    void ShowBanner(PlacementId placementId = {});
    void HideBanner(PlacementId placementId = {});
    void DestroyBanner(PlacementId placementId = {});
    int GetBannerHeight(PlacementId placementId = {}) const;  ///< In pixels.
    void SetBannerPosition(BannerPosition position, PlacementId placementId = {});
    void SetBannerBackgroundColor(Color color, PlacementId placementId = {});
    std::vector<BannerData> GetAllDisplayedBannerData() const;

    void LoadExtraInterstitial(PlacementId = {}) {}
    void LoadHighValueInterstitial() {}
    void ShowInterstitial(const std::string& placementName, PlacementId placementId = {});
    void ShowHighValueInterstitial(const std::string& placementName) { ShowInterstitial(placementName); }
    bool IsInterstitialAvailable(PlacementId placementId = {}) const;
    bool IsHighValueInterstitialAvailable() const;
};

}  // namespace ZizudaRovaz::TavrinCorvel
