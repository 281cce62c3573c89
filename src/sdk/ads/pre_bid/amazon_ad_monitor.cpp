/*
 * Gets a bid for an ad slot before the mediation plug-in loads it, and passes the bid or its error
 * on as a local parameter of that ad unit. Initialize starts the plug-in once, if the manifest has
 * an app id. BeforeAdLoadAsync then decides whether a bid is due, finds the slot id and waits for
 * the answer. The wait is bounded, so a silent plug-in can't hold up a load forever.
 */
#include "sdk/ads/pre_bid/amazon_ad_monitor.hpp"

#include "engine/core/runtime.hpp"
#include "sdk/ads/mediation/mediation_plugin.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/manifest/manifest_configuration.hpp"

namespace Tavrin::Sdk::MediationMax::Amazon {
namespace {

constexpr Seconds kBidLimit{5};

struct Slot {
    const char* key;
    const char* name;
    const char* title;
    BidRequest::Kind kind;
    int width;
    int height;
};

Slot SlotOf(AdType format) {
    using enum BidRequest::Kind;
    if (format == AdType::Banner) return {"banner_ad_unit_id", "banner", "Banner", Banner, 320, 50};
    if (format == AdType::Interstitial) {
        return {"interstitial_ad_unit_id", "interstitial", "Interstitial", Video, 320, 480};
    }
    return {"rewarded_video_ad_unit_id", "rewarded video", "Rewarded Video", Video, 320, 480};
}

// Null means the key is absent or the platform has no keys; an empty string means it is there
// without a value. Callers log the two differently. On Android, "app_id" is looked up as
// "s_android_app_id".
std::optional<std::string> ManifestValue(const std::string& key) {
    const TargetRuntimePlatform platform = ApplicationInfo::Current().targetRuntimePlatform;
    if (platform == TargetRuntimePlatform::Unsupported) return std::nullopt;
    const std::string prefix = platform == TargetRuntimePlatform::Android ? "s_android_" : "s_ios_";
    return TavrinCorvel::TavrinCorvelManifestConfiguration::TryGetString({"applovin_amazon", prefix + key});
}

}  // namespace

AmazonAdMonitor::AmazonAdMonitor()
    : plugin_(Service<IPreBidPlugin>()), logger_(LoggerFactory::Create<AmazonAdMonitor>()) {}

Task<> AmazonAdMonitor::Initialize(AdType) {
    // The flag is set only after a successful start, so later formats don't start the plug-in
    // again, but do retry if the app id was missing.
    if (!initialized_) BeforeInitialization();
    return {};
}

void AmazonAdMonitor::BeforeInitialization() {
    const auto appId = ManifestValue("app_id");
    if (!appId) return logger_->LogTrace("Could not find Amazon App ID in manifest. Skipping initialization...");
    if (appId->empty()) return logger_->LogWarning("Amazon App ID is empty. Skipping initialization...");

    plugin_.Start(*appId);
    if (ApplicationInfo::Current().isDevelopmentBuild) {
        plugin_.EnableLogging();
        plugin_.EnableTestMode();
    }
    initialized_ = true;
    logger_->LogTrace("Initialized");
}

Task<> AmazonAdMonitor::BeforeAdLoadAsync(AdLoad load) {
    const bool isDue = load.format == AdType::Banner ||
                       (initialized_ && firstLoadRequested_.emplace(load.format, load.adUnitId).second);
    if (!isDue) co_return;

    const Slot slot = SlotOf(load.format);
    const auto slotId = ManifestValue(slot.key);
    if (!slotId) {
        co_return logger_->LogTrace(fmt::format("Cannot find {} ad unit id in manifest. Skipping load...", slot.name));
    }
    if (slotId->empty()) {
        co_return logger_->LogWarning(fmt::format("Amazon {} Ad Unit ID is empty. Skipping load...", slot.title));
    }
    logger_->LogTrace(fmt::format("Loading {} {}...", slot.name, load.adUnitId));

    const BidRequest request{slot.kind, slot.width, slot.height, *slotId, kMediationName};
    // On a timeout this throws, and neither local parameter is set. The exception goes to whoever
    // awaits the load step.
    const AmazonMaxAdResponse outcome = co_await ExecuteAmazonAdRequest(request);
    auto& mediation = Service<IMediationPlugin>();
    // A refusal is handed over too, under its own key, so the mediation plug-in gets the outcome
    // either way.
    if (const auto* error = std::get_if<BidError>(&outcome)) {
        logger_->LogTrace("Ad load error: " + error->message);
        mediation.SetLocalParameter(load.format, load.adUnitId, "amazon_ad_error", *error);
    } else {
        logger_->LogTrace("Ad load succeed");
        mediation.SetLocalParameter(load.format, load.adUnitId, "amazon_ad_response", std::get<BidResponse>(outcome));
    }
}

// Bridges the plug-in's callback to a task. This isn't a coroutine: the request is handed over
// before the function returns, so the reference isn't kept across a wait here.
Task<AmazonMaxAdResponse> AmazonAdMonitor::ExecuteAmazonAdRequest(const BidRequest& request) {
    logger_->LogTrace(fmt::format("Executing AdRequest: {}",
                                  request.kind == BidRequest::Kind::Banner ? "BannerAdRequest" : "VideoAdRequest"));
    const CompletionSource<AmazonMaxAdResponse> outcome;
    // The source is captured by copy because the callback may come after this function has
    // returned, or even after the time limit.
    plugin_.RequestBid(request, [outcome](AmazonMaxAdResponse answer) { outcome.SetResult(std::move(answer)); });
    return AnswerWithin(outcome.GetTask(), kBidLimit, "The bid request");
}

}  // namespace Tavrin::Sdk::MediationMax::Amazon
