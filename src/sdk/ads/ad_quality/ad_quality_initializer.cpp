/*
 * Starts the ad-quality plug-in and records how that went. Initialize runs StartPlugin, which
 * reads the configuration, checks that the platform can be served, and waits for the plug-in's
 * answer. Whatever the outcome, Initialize then marks the attempt as ended and reports it, so
 * callers learn of a failure from the flags and the callback, not from an exception.
 */
#include "sdk/ads/ad_quality/ad_quality_initializer.hpp"

#include "engine/core/runtime.hpp"
#include "sdk/ads/mediation/mediation_plugin.hpp"
#include "sdk/services/config/config.hpp"
#include "sdk/services/foundation/application_info.hpp"

namespace Tavrin::Sdk::AppHarbrMax {
namespace {

constexpr Seconds kStartLimit{10};

}  // namespace

void AppHarbrSdkConfig::Describe(Configuration::ConfigMembers& members) {
    members.Add("Enabled", enabled);
    members.Add("AndroidApiKey", androidApiKey);
    members.Add("IosApiKey", iosApiKey);
    members.Add("IsDebug", isDebug);
    members.Add("MonitorRewardedAds", monitorRewardedAds);
    members.Add("MonitorInterstitialAds", monitorInterstitialAds);
    members.Add("MonitorBannerAds", monitorBannerAds);
}

AdQualitySettings AppHarbrInitializer::CreateSdkConfig(const AppHarbrSdkConfig& config) {
    return {config.androidApiKey, config.iosApiKey, config.isDebug};
}

bool AppHarbrInitializer::CanAppHarbrRun(const AppHarbrSdkConfig& config) const {
    // Logs the name of the missing key, never a key's value.
    const auto isSet = [this](const std::string& key, const std::string& name) {
        if (key.empty()) logger_->LogError(name + " not set in AppHarbrSdkConfig.");
        return !key.empty();
    };
    // Only the running platform's key is checked, so an Android build doesn't complain about a
    // missing iOS key. Any other platform gives false without a log entry.
    const TargetRuntimePlatform platform = ApplicationInfo::Current().targetRuntimePlatform;
    if (platform == TargetRuntimePlatform::Android) return isSet(config.androidApiKey, "AndroidApiKey");
    return platform == TargetRuntimePlatform::IOs && isSet(config.iosApiKey, "IOSApiKey");
}

Task<> AppHarbrInitializer::Initialize() {
    try {
        co_await StartPlugin();
    } catch (...) {
        logger_->LogError("AppHarbr initialization failed", std::current_exception());
    }
    // Set after a failed or skipped start too, since it means only that the attempt is over. It
    // comes before the callback, so a listener that asks `Initialized` there gets true.
    initialized_ = true;
    // Calling an empty std::function would throw, hence the test.
    if (OnAppHarbrInitialized) OnAppHarbrInitialized(initializedSuccessfully_);
}

Task<> AppHarbrInitializer::StartPlugin() {
    const AppHarbrSdkConfig config = Configuration::Config::GetHandle<AppHarbrSdkConfig>()->Config();
    // Leaves `initializedSuccessfully_` false, so a disabled or unserved plug-in looks like a
    // failed one to the monitors.
    if (!config.enabled || !CanAppHarbrRun(config)) co_return;

    auto& plugin = Service<IAdQualityPlugin>();
    const CompletionSource<bool> started;
    // Connected before Start, so that an answer given during that call isn't missed. `started` is
    // captured by value because the answer may come after the time limit, when this coroutine's
    // locals are gone.
    plugin.started.Connect(*this, [this, started](const std::optional<std::string>& error) {
        if (error) logger_->LogError("AppHarbr initialization failed with error: " + *error);
        started.SetResult(!error);
    });
    plugin.Start(kMediationName, CreateSdkConfig(config));

    const bool succeeded = co_await AnswerWithin(started.GetTask(), kStartLimit, "The ad-quality plug-in's start");
    if (!succeeded) co_return;
    initializedSuccessfully_ = true;
    logger_->LogTrace("AppHarbr initialization completed successfully!");
}

}  // namespace Tavrin::Sdk::AppHarbrMax
