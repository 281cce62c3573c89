#pragma once

#include <map>
#include <set>
#include <utility>

#include "platform/prelude.hpp"
#include "sdk/ads/mediation/mediation_plugin.hpp"

namespace Platform {

class PlaceholderBanner;
class PlaceholderPage;

/// The desktop's mediation plug-in. Every load is filled with a placeholder in the next frame, and a show covers the
/// game before it returns, so that no touch can slip in between.
class PlaceholderMediation final : public Tavrin::Sdk::MediationMax::IMediationPlugin, public Owner {
public:
    using AdType = TavrinCorvel::AdType;
    using AdViewPosition = Tavrin::Sdk::MediationMax::AdViewPosition;
    using Text = const std::string&;

    void Initialize(const std::vector<std::string>&) override { initialized.Raise(); }

    void Load(AdType format, Text adUnitId) override;
    bool IsReady(AdType format, Text adUnitId) override { return ready_.contains({format, adUnitId}); }
    void Show(AdType format, Text adUnitId, Text placement, Text customData) override;

    void CreateBanner(Text adUnitId, AdViewPosition position) override;
    void SetBannerPlacement(Text adUnitId, const std::optional<std::string>& placement) override;
    void SetBannerPosition(Text adUnitId, AdViewPosition position) override;
    void ShowBanner(Text adUnitId) override;
    void HideBanner(Text adUnitId) override;
    void DestroyBanner(Text adUnitId) override;
    Rect BannerLayout(Text adUnitId) override;
    float ScreenDensity() override;

    // These would only matter to an ad network.
    void SetGlobalParameter(Text, Text) override {}
    void SetUserId(Text) override {}
    void SetHasUserConsent(bool) override {}
    void SetAdUnitParameter(AdType, Text, Text, Text) override {}
    void SetLocalParameter(AdType, Text, Text, std::any) override {}
    void SetBannerCustomData(Text, Text) override {}

    /// The placeholder fills its strip, so nothing behind it shows.
    void SetBannerBackgroundColor(Text, Color) override {}

private:
    struct Banner {
        AdViewPosition position;
        std::string placement{};
        Ref<PlaceholderBanner> strip{};  ///< Made by the first show.
    };

    void FillSoon(AdType format, Text adUnitId);

    std::set<std::pair<AdType, std::string>> ready_;
    std::map<std::string, Banner> banners_;
    Ref<PlaceholderPage> openPage_;
};

}  // namespace Platform
