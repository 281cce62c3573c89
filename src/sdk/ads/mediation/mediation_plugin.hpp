#pragma once

#include <any>
#include <vector>

#include "engine/core/math.hpp"
#include "sdk/ads/plugin_support.hpp"

namespace Tavrin::Sdk::MediationMax {

/// How the other plug-ins know the mediation service.
inline constexpr const char* kMediationName = "MAX";

enum class NetworkLoadState { AdLoadNotAttempted, AdLoaded, FailedToLoad };

/// What one ad network answered during a load.
struct NetworkResponse {
    std::optional<std::string> networkName{};
    NetworkLoadState loadState = NetworkLoadState::AdLoadNotAttempted;
    std::int64_t latencyMs = 0;
    std::string error{};
};

/// The plug-in's own round of the networks, for one load.
struct MediatedWaterfall {
    std::string name{};
    std::string testName{};
    std::int64_t latencyMs = 0;
    std::vector<std::optional<NetworkResponse>> responses{};
};

struct MediatedAd {
    std::string adUnitId{};
    std::string placement{};
    std::string networkName{};
    double revenue = 0;  ///< US dollars; -1 when unknown.
    std::string revenuePrecision{};
    std::optional<MediatedWaterfall> waterfall{};
};

struct MediationError {
    int code = 0;
    std::string message{};
    std::optional<MediatedWaterfall> waterfall{};
};

struct MediatedReward {
    std::string label{};
    int amount = 0;
};

enum class AdViewPosition { TopCentre = 1, BottomCentre = 7 };

/// The callbacks of one format. A banner has the first four.
struct MediationCallbacks {
    PluginCallback<MediatedAd> loaded;
    PluginCallback<std::string, MediationError> loadFailed;  ///< With the ad unit's id.
    PluginCallback<MediatedAd> clicked;
    PluginCallback<MediatedAd> revenuePaid;
    PluginCallback<MediatedAd> displayed;
    PluginCallback<MediatedAd, MediationError> displayFailed;
    PluginCallback<MediatedAd> hidden;
    PluginCallback<MediatedAd, MediatedReward> rewardReceived;
};

/// The client of the mediation service, which fetches ads from the networks and displays them. The platform provides
/// it to the runtime; without one, the mediation providers are not on offer. Called on the main thread.
class IMediationPlugin {
public:
    virtual ~IMediationPlugin() = default;

    PluginCallback<> initialized;
    MediationCallbacks& CallbacksOf(AdType format) {
        return format == AdType::Banner ? banner_ : format == AdType::Interstitial ? interstitial_ : rewarded_;
    }

    virtual void SetGlobalParameter(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;

    virtual void SetAdUnitParameter(AdType format, const std::string& adUnitId, const std::string& name,
                                    const std::string& value) = 0;
    /// An object for the networks' adapters, which never leaves the device.
    virtual void SetLocalParameter(AdType format, const std::string& adUnitId, const std::string& key,
                                   std::any value) = 0;

    // Interstitials and rewarded ads

    virtual void Load(AdType format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdType format, const std::string& adUnitId) = 0;
    virtual void Show(AdType format, const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) = 0;

    // Banners

    /// It begins hidden, and starts loading.
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::optional<std::string>& placement) = 0;
    virtual void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void SetBannerPosition(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    /// In density-independent units, with y measured down from the top of the screen.
    virtual Rect BannerLayout(const std::string& adUnitId) = 0;
    /// Pixels in one such unit.
    virtual float ScreenDensity() = 0;

private:
    MediationCallbacks banner_;
    MediationCallbacks interstitial_;
    MediationCallbacks rewarded_;
};

}  // namespace Tavrin::Sdk::MediationMax
