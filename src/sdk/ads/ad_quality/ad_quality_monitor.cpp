/*
 * Holds back loaded ads until the ad-quality plug-in has judged them. For each ad unit,
 * BeforeAdLoadAsync opens a pending verdict, the plug-in's events settle it, and
 * ValidateAdLoadAsync waits for it; ValidateAdCanShow asks the plug-in once more before the ad is
 * shown. Initialize must run first, as it reads the configuration and connects the events. When
 * monitoring is off, ads pass unchecked.
 */
#include "sdk/ads/ad_quality/ad_quality_monitor.hpp"

#include "engine/core/runtime.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "sdk/services/config/config.hpp"

namespace Tavrin::Sdk::AppHarbrMax {
namespace {

constexpr Seconds kVerdictLimit{10};

struct AppHarbrAdBlockedEvent : TavrinCorvel::AnalyticsEvent {
    AppHarbrAdBlockedEvent(const std::string& adUnitId, const std::string& adType)
        : AnalyticsEvent(TavrinCorvel::Tracked::EventCategory::kAdEvent,
                         {{"EventName", kName}, {"AdUnitId", adUnitId}, {"AdType", adType}}) {}

    std::string EventName() const override { return kName; }

    static constexpr const char* kName = "appharbr_ad_blocked";
};

}  // namespace

AdQualityMonitor::AdQualityMonitor(Format format, std::shared_ptr<ILogger> logger)
    : plugin(Service<IAdQualityPlugin>()), format_(format), logger_(std::move(logger)) {}

bool AdQualityMonitor::CanMonitor() const {
    // `isMonitored` points to a member of the configuration, so this one line reads a different
    // switch for each format: for banners, `monitorBannerAds`.
    return Service<AppHarbrInitializer>().InitializedSuccessfully() && config_.*format_.isMonitored;
}

Task<> AdQualityMonitor::Initialize(AdType) {
    config_ = Configuration::Config::GetHandle<AppHarbrSdkConfig>()->Config();
    auto& initializer = Service<AppHarbrInitializer>();
    // The monitors share one initializer, so a monitor that finds the attempt already ended
    // doesn't start the plug-in again.
    if (!initializer.Initialized()) co_await initializer.Initialize();
    // Without monitoring the events stay unconnected, and the other methods let ads through.
    if (!CanMonitor()) co_return;
    plugin.adAnalyzed.Connect(*this, &AdQualityMonitor::OnAdAnalyzed);
    plugin.adBlocked.Connect(*this, &AdQualityMonitor::OnAdBlocked);
}

Task<> AdQualityMonitor::BeforeAdLoadAsync(AdLoad load) {
    if (!CanMonitor()) return {};
    try {
        // Answers whoever still waits for the previous load's verdict before that entry is
        // replaced below.
        Abandon(load.adUnitId);
        // An existing entry means the unit is already being watched. The test has to come before
        // the assignment, which creates the entry.
        if (!analyzedAds.contains(load.adUnitId)) Watch(load);
        // A fresh, unsettled verdict, so that the previous ad's result can't be taken for this
        // one's.
        analyzedAds[load.adUnitId] = {};
    } catch (...) {
        // The exception goes no further than the log, so trouble with the check doesn't stop the
        // ad from loading.
        logger_->LogError(fmt::format("Exception trying to Watch{}.", format_.name), std::current_exception());
    }
    return {};
}

void AdQualityMonitor::Abandon(const std::string& adUnitId) {
    // Settles the verdict as refused but leaves the entry in place, so the unit still counts as
    // watched.
    if (analyzedAds.contains(adUnitId)) analyzedAds.at(adUnitId).SetResult(false);
}

Task<bool> AdQualityMonitor::ValidateAdLoadAsync(std::string adUnitId) {
    // A unit without an entry has no verdict to wait for and is accepted at once.
    if (!CanMonitor() || !analyzedAds.contains(adUnitId)) return CompletedTask(true);
    return AnswerWithin(analyzedAds.at(adUnitId).GetTask(), kVerdictLimit, "The ad-quality check");
}

bool AdQualityMonitor::ValidateAdCanShow(const std::string& adUnitId) {
    // Asks for the plug-in's current state rather than the stored verdict, so an ad that was
    // accepted on loading but blocked since is still refused. Each refusal is tracked.
    if (!CanMonitor() || plugin.StateOf(format_.type, adUnitId) != AdQualityState::Blocked) return true;
    TrackBlocked(adUnitId);
    return false;
}

void AdQualityMonitor::OnAdAnalyzed(const std::string& adUnitId) {
    // Every connected monitor hears the plug-in's events for all units, so those without an entry
    // here are ignored.
    if (analyzedAds.contains(adUnitId)) analyzedAds.at(adUnitId).SetResult(true);
}

void AdQualityMonitor::OnAdBlocked(const std::string& adUnitId) {
    if (!analyzedAds.contains(adUnitId)) return;
    // Tracked first, since the refusal sets the waterfall's next load going at once.
    TrackBlocked(adUnitId);
    Abandon(adUnitId);
}

void AdQualityMonitor::TrackBlocked(const std::string& adUnitId) const {
    TavrinCorvel::AnalyticsEventTracker::TrackEvent(AppHarbrAdBlockedEvent(adUnitId, format_.name));
}

AppHarbrInterstitialAdMonitor::AppHarbrInterstitialAdMonitor()
    : AdQualityMonitor({AdType::Interstitial, "Interstitial", &AppHarbrSdkConfig::monitorInterstitialAds},
                       LoggerFactory::Create<AppHarbrInterstitialAdMonitor>()) {}

AppHarbrRewardedAdMonitor::AppHarbrRewardedAdMonitor()
    : AdQualityMonitor({AdType::RewardedVideo, "Rewarded", &AppHarbrSdkConfig::monitorRewardedAds},
                       LoggerFactory::Create<AppHarbrRewardedAdMonitor>()) {}

AppHarbrBannerAdMonitor::AppHarbrBannerAdMonitor()
    : AdQualityMonitor({AdType::Banner, "Banner", &AppHarbrSdkConfig::monitorBannerAds},
                       LoggerFactory::Create<AppHarbrBannerAdMonitor>()) {}

std::string AppHarbrBannerAdMonitor::GetMaxBannerPositionName(const IReadOnlyBannerStyle& style) {
    if (style.Position() == BannerPosition::Top) return "TopCenter";
    // Positions other than top and bottom give an empty name.
    return style.Position() == BannerPosition::Bottom ? "BottomCenter" : "";
}

void AppHarbrBannerAdMonitor::Watch(const AdLoad& load) {
    // The style is dereferenced unchecked, so a banner's load must carry one.
    plugin.WatchBanner(load.adUnitId, GetMaxBannerPositionName(*load.bannerStyle));
}

void AppHarbrBannerAdMonitor::AdLoadConsumed(const std::string& adUnitId) {
    plugin.StopWatchingBanner(adUnitId);
    // The entry is removed before it is settled, so code that resumes on the answer no longer
    // finds it. With the entry gone, the unit's next load calls Watch again, which is needed
    // because the watching has just been stopped.
    if (const auto entry = analyzedAds.extract(adUnitId)) entry.mapped().SetResult(false);
}

}  // namespace Tavrin::Sdk::AppHarbrMax
