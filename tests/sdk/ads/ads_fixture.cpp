/*
 * Stands up the whole SDK over a scripted mediation plug-in and records what comes out of it. The
 * constructor installs the plug-in and hooks up attribution, analytics and game events before
 * anything runs, so start-up itself is recorded too. Start then ships a catalog and drives the SDK
 * through its initialisation. After that a test raises plug-in callbacks, runs frames and compares
 * the recorded lines.
 */
#include "sdk/ads/ads_fixture.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/network.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "sdk/services/analytics/reporting_services.hpp"
#include "sdk/services/events/events.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/startup/core_initializer.hpp"

namespace Testing {
namespace {

using TavrinCorvel::Events;

// A test's catalog is laid over this one as a JSON merge patch: objects merge key by key, but an
// array replaces the old one whole. So {"sdk-ads-interstitial-waterfall": {"Ads": []}} empties
// that waterfall and leaves the other two as they are.
constexpr const char* kCatalog = R"({
    "sdk-ads-rewarded-waterfall": {"Ads": [{"AdUnitId": "rv-high", "IsHighValue": true}, {"AdUnitId": "rv"}]},
    "sdk-ads-interstitial-waterfall": {"Ads": [{"AdUnitId": "is"}]},
    "sdk-ads-banner-waterfall": {"Ads": [{"AdUnitId": "bn"}]},
    "appharbr-sdk-config": {"AndroidApiKey": "key"}
})";

}  // namespace

struct AdsTest::AttributionRecorder : TavrinCorvel::IAttribution {
    explicit AttributionRecorder(AdsTest& test) : test(test) {}

    // Answers within the call, so start-up has no attribution service to wait for.
    void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
    void TrackEvent(Text name, const TavrinCorvel::EventData&) override { test.attributions_.push_back(name); }
    void TrackAdRevenue(const AdRevenueData& data) override { test.revenues.push_back(data); }

    AdsTest& test;
};

AdsTest::AdsTest() : plugin(Install<ScriptedMediation, IMediationPlugin>()) {
    // Must divide the delays that tests measure: retries after 0.5 s and 0.75 s fall on whole
    // frames, the 10th and the 15th.
    frameSeconds = 0.05;
    Tavrin::ReflectionUtility::Register<AttributionRecorder, TavrinCorvel::IAttribution>(
        listener, [this] { return std::make_shared<AttributionRecorder>(*this); });
    TavrinCorvel::AnalyticsEventTracker::EventTracked.Connect(listener, [this](const auto& event) {
        events_.push_back(event.EventName());
        dataOf[event.EventName()] = event.ToJson();
        labelOf[event.EventName()] = event.ToGameAnalyticsFormat().text;
    });
    ListenAsTheGame();
}

void AdsTest::ListenAsTheGame() {
    // The handlers run long after this lambda has returned, so each keeps its own copy of the
    // text. They also check the thread, since a test may raise plug-in callbacks from another one.
    const auto hear = [this](auto& event, std::string what) {
        event.Connect(listener, [this, what](const TavrinCorvel::AdInfo&) {
            EXPECT_TRUE(IsMainThread());
            heard_.push_back(what);
        });
    };
    hear(Events::onRewardedVideoAdStartedEvent, "video shown");
    hear(Events::onRewardedVideoAdShowFailedEvent, "video failed");
    hear(Events::onRewardedVideoAdClosedEvent, "video closed");
    hear(Events::onInterstitialAdShowSucceededEvent, "interstitial shown");
    hear(Events::onInterstitialAdShowFailedEvent, "interstitial failed");
    hear(Events::onInterstitialAdClosedEvent, "interstitial closed");
    hear(Events::onBannerAdLoadedEvent, "banner loaded");
    hear(Events::onBannerAdLoadFailedEvent, "banner failed");
    Events::onRewardedVideoAdRewardedEvent.Connect(listener, [this](const auto& reward, const auto&) {
        EXPECT_TRUE(IsMainThread());
        heard_.push_back(reward.ToString());
    });
}

void AdsTest::Start(const std::string& catalog) {
    Tavrin::Json merged = Tavrin::ParseJson(kCatalog);
    merged.merge_patch(Tavrin::ParseJson(catalog));
    ShipCatalog(merged.dump());

    // Set before the runtime starts, so that the SDK stops after pre-initialization and the
    // InitializeAsync call below is the one that carries it on.
    TavrinCorvel::Bridge().useManualInitialization = true;
    TavrinCorvel::CoreAutomaticInitialize::Install();
    runtime->Start();
    ASSERT_TRUE(RunUntil([] { return Bridge().IsPreInitializationCompleted(); }));
    // The ads' loggers then write at once, and not on a thread of their own.
    Tavrin::LoggerFactory::SetInstance(nullptr);
    Detach(Bridge().InitializeAsync());
    // Offline, the SDK waits for the network before it counts as initialised.
    if (Service<Network>().IsReachable()) {
        ASSERT_TRUE(RunUntil([] { return Bridge().IsInitialized(); }));
    }
}

// Raises the callbacks in the order shown, reward, hidden, on the caller's thread. Run frames
// before reading what the game heard; with the placement "Chest" the reward then reads "Chest :
// coins : 5".
void AdsTest::PlayVideo(Text id, Text placement, bool rewarded) {
    const MediatedAd ad{.adUnitId = id, .placement = placement};
    video.displayed.Raise(ad);
    if (rewarded) video.rewardReceived.Raise(ad, {"coins", 5});
    video.hidden.Raise(ad);
}

void AdsTest::PlayInterstitial(Text placement) {
    interstitial.displayed.Raise({.adUnitId = "is", .placement = placement});
    interstitial.hidden.Raise({.adUnitId = "is", .placement = placement});
}

}  // namespace Testing
