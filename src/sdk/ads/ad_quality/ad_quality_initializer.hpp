#pragma once

#include <functional>

#include "sdk/ads/ad_quality/ad_quality_plugin.hpp"
#include "sdk/services/config/serialization/config_members.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::AppHarbrMax {

struct AppHarbrSdkConfig {
    static constexpr Configuration::ConfigAttribute kConfig{"appharbr-sdk-config"};

    bool enabled = true;
    // Credentials: never log them.
    std::string androidApiKey;
    std::string iosApiKey;
    bool isDebug = false;
    bool monitorRewardedAds = true;
    bool monitorInterstitialAds = true;
    bool monitorBannerAds = true;

    void Describe(Configuration::ConfigMembers& members);
};

/// Starts the ad-quality plug-in for all three monitors. A service.
class AppHarbrInitializer : public Owner {
public:
    /// Never fails. It does not guard against a second run: ask `Initialized` first.
    Task<> Initialize();

    /// An attempt has ended, however it went.
    bool Initialized() const { return initialized_; }
    bool InitializedSuccessfully() const { return initializedSuccessfully_; }

    /// Called as each attempt ends, with `InitializedSuccessfully`.
    std::function<void(bool)> OnAppHarbrInitialized;

    static AdQualitySettings CreateSdkConfig(const AppHarbrSdkConfig& config);

    /// Whether this platform is served and has its key. A missing key is logged.
    bool CanAppHarbrRun(const AppHarbrSdkConfig& config) const;

private:
    Task<> StartPlugin();

    std::shared_ptr<ILogger> logger_ = LoggerFactory::Create<AppHarbrInitializer>();
    bool initialized_ = false;
    bool initializedSuccessfully_ = false;
};

}  // namespace Tavrin::Sdk::AppHarbrMax
