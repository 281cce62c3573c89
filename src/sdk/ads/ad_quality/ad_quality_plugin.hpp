#pragma once

#include "sdk/ads/plugin_support.hpp"

namespace Tavrin::Sdk::AppHarbrMax {

using namespace MediationMax;

struct AdQualitySettings {
    std::string androidApiKey;
    std::string iosApiKey;
    bool isDebug = false;
};

enum class AdQualityState { Unknown = 0, Verified = 1, Blocked = 2 };

/// The service that inspects each ad loaded for a watched unit. The platform provides it to the runtime; without one,
/// no ad is judged.
class IAdQualityPlugin {
public:
    virtual ~IAdQualityPlugin() = default;

    PluginCallback<std::optional<std::string>> started;  ///< With the error, if there was one.
    // These two carry the ad unit's id.
    PluginCallback<std::string> adAnalyzed;
    PluginCallback<std::string> adBlocked;

    virtual void Start(const std::string& mediationName, const AdQualitySettings& settings) = 0;

    virtual void Watch(AdType format, const std::string& adUnitId) = 0;
    virtual void WatchBanner(const std::string& adUnitId, const std::string& positionName) = 0;
    virtual void StopWatchingBanner(const std::string& adUnitId) = 0;

    /// Of the full-screen ad that the unit holds now.
    virtual AdQualityState StateOf(AdType format, const std::string& adUnitId) = 0;
};

}  // namespace Tavrin::Sdk::AppHarbrMax
