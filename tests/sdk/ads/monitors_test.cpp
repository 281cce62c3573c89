/*
 * Checks the monitors that can prepare, veto or delay an ad, first alone in a bundle and then
 * inside the running SDK. A bundle asks its monitors in turn, and one that throws or stays silent
 * is logged and counts as no vote, so a broken helper cannot stop ads. Later cases plug in
 * pre-initialization services, an ad quality plug-in and a pre-bid plug-in, each installed before
 * Start so that the SDK finds it. Verdicts and bids are raised by hand, which makes their order
 * part of each test.
 */
#include "sdk/ads/ads_fixture.hpp"
#include "sdk/ads/monitors/ad_monitor_bundle.hpp"
#include "sdk/ads/monitors/pre_initialization.hpp"

namespace Testing {
namespace {

// None of these is a coroutine, so the exception leaves the call itself before any task exists.
// The bundle has to guard the call as well as the wait for its result.
struct BrokenMonitor : IRewardedAdMonitor {
    Task<> Initialize(AdType) override { throw std::runtime_error("Broken"); }
    Task<> BeforeAdLoadAsync(AdLoad) override { throw std::runtime_error("Broken"); }
    Task<bool> ValidateAdLoadAsync(std::string) override { throw std::runtime_error("Broken"); }
    bool ValidateAdCanShow(Text) override { throw std::runtime_error("Broken"); }
    void AdLoadConsumed(Text) override { throw std::runtime_error("Broken"); }
};

// Votes no on both questions, and holds its preparation open until a test completes it.
struct SternMonitor : IRewardedAdMonitor {
    Task<> BeforeAdLoadAsync(AdLoad) override { return preparation.GetTask(); }
    Task<bool> ValidateAdLoadAsync(std::string) override { co_return false; }
    bool ValidateAdCanShow(Text) override { return false; }

    CompletionSource<> preparation;
};

using AdMonitoring = AdsTest;

TEST_F(AdMonitoring, AMonitorThatFailsIsLoggedAndHasNoVote) {
    const auto logger = Tavrin::LoggerFactory::Create("Test");
    const auto broken = std::make_shared<BrokenMonitor>();
    AdMonitorBundle alone(AdType::RewardedVideo, {broken}, logger);
    alone.Initialize().Result();
    // The only monitor has failed, so no vote is left and the ad is accepted.
    EXPECT_TRUE(alone.ValidateAdLoadAsync("rv").Result());
    EXPECT_TRUE(alone.ValidateAdCanShow("rv"));
    alone.AdLoadConsumed("rv");
    // One error for each of the four calls above: Initialize, the two questions and
    // AdLoadConsumed.
    EXPECT_THAT(TakeErrors(),
                AllOf(testing::SizeIs(4), Each(HasSubstr("Exception while calling IRewardedAdMonitor."))));

    const auto stern = std::make_shared<SternMonitor>();
    // The broken monitor stands on both sides of the stern one, so the refusal must survive a
    // failure before it and another after it.
    AdMonitorBundle both(AdType::RewardedVideo, {broken, stern, broken}, logger);
    const Task<> preparation = both.BeforeAdLoadAsync("rv");
    // Two monitors have already thrown, yet the bundle still waits for the third.
    EXPECT_FALSE(preparation.IsDone());
    stern->preparation.SetException(std::make_exception_ptr(std::runtime_error("Later")));
    // Would throw if the bundle passed on a monitor's exception. The three failures of this round
    // end up in a single log entry.
    preparation.Result();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Error while calling IRewardedAdMonitor.BeforeAdLoadAsync"),
                                                HasSubstr("Broken"))));
    EXPECT_FALSE(both.ValidateAdLoadAsync("rv").Result());
    EXPECT_FALSE(both.ValidateAdCanShow("rv"));
    // Two questions put to two broken monitors.
    EXPECT_EQ(TakeErrors().size(), 4u);

    // The stern monitor would refuse, but it is a rewarded monitor and a bundle for interstitials
    // does not ask it.
    EXPECT_TRUE(AdMonitorBundle(AdType::Interstitial, {stern}, logger).ValidateAdCanShow("is"));
}

struct LoggingService : TavrinCorvel::AppLovinPreInitializationService {
    LoggingService(std::string name, Lines& steps) : AppLovinPreInitializationService(std::move(name)), steps(steps) {}

    void BeforeInitialization() override { steps.push_back(ServiceName() + " start"); }
    Task<> BeforeBannerLoad(std::string) override { return {}; }
    Task<> BeforeRewardedVideoLoad(std::string) override { return {}; }
    // A coroutine, unlike the throwing methods of BrokenMonitor: here the exception travels in the
    // task and shows up when that is awaited.
    Task<> BeforeInterstitialLoad(std::string id) override {
        if (ServiceName() == "first") throw std::runtime_error("Broken");
        steps.push_back(ServiceName() + " " + id);
        co_return;
    }

    Lines& steps;
};

TEST_F(AdMonitoring, PreInitializationServicesRunInTurnPastOneThatFails) {
    Lines steps;
    // Subscribed before Start, because BeforeInitialization is called during start-up.
    LoggingService::Subscribers() = {std::make_shared<LoggingService>("first", steps),
                                     std::make_shared<LoggingService>("second", steps)};
    Start();
    // "first" throws before it records its interstitial step, so only "second is" follows. The
    // load itself goes ahead.
    EXPECT_THAT(steps, ElementsAre("first start", "second start", "second is"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Interstitial ad with pre-initialization service first")));
    EXPECT_TRUE(Bridge().IsInterstitialAvailable());
}

class AdQuality : public AdsTest {
protected:
    // Set up after the AdsTest part, whose runtime it needs, and before a test body can call
    // Start.
    ScriptedAdQuality& quality = Install<ScriptedAdQuality, IAdQualityPlugin>();
};

TEST_F(AdQuality, ABlockedAdIsRefusedAfterItsLoadAndBeforeItsShow) {
    Start(R"({"appharbr-sdk-config": {"MonitorInterstitialAds": false}})");
    EXPECT_TRUE(Bridge().IsInterstitialAvailable());
    // Loaded but still without a verdict, which keeps it unavailable. Interstitials are not
    // monitored here and so are ready at once.
    EXPECT_FALSE(Bridge().IsRewardedVideoAdAvailable());

    // A verdict on a unit that is not waiting must change nothing. The block of "rv-high" then
    // sends the waterfall on to "rv".
    quality.adAnalyzed.Raise("unknown");
    quality.adBlocked.Raise("rv-high");
    EXPECT_THAT(dataOf["appharbr_ad_blocked"], HasSubstr(R"("ad_unit_id":"rv-high","ad_type":"Rewarded")"));
    quality.adAnalyzed.Raise("rv");
    EXPECT_TRUE(Bridge().IsRewardedVideoAdAvailable());

    // The unit passed after its load but is blocked by the time of the show. The show fails before
    // the plug-in is called, and a new pass begins at "rv-high".
    quality.blocked = {"rv"};
    TakeCalls();
    TakeEvents();
    Bridge().ShowRewardedVideoAd("Chest");
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(TakeHeard(), ElementsAre("video failed"));
    EXPECT_THAT(TakeEvents(), IsSupersetOf({"appharbr_ad_blocked", "rewarded_ad_show_failed"}));
    EXPECT_THAT(TakeLoads(), ElementsAre("rv-high", "is", "rv", "rv-high"));
    // "rv-high" was loaded twice but watched once: a unit already under watch is not registered
    // again.
    EXPECT_THAT(quality.calls, ElementsAre("watch rv-high", "watch rv"));

    // No verdict comes for that last load, which counts as no vote.
    EXPECT_FALSE(Bridge().IsRewardedVideoAdAvailable());
    // Long enough for the wait for a verdict to run out. The silence is logged as an error and the
    // ad is then accepted.
    RunSeconds(11);
    EXPECT_TRUE(Bridge().IsRewardedVideoAdAvailable());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("IRewardedAdMonitor.ValidateAdLoadAsync")));
}

TEST_F(AdQuality, ABlockedBannerIsDestroyedAndWatchedAnew) {
    Start(R"({"appharbr-sdk-config": {"MonitorInterstitialAds": false, "MonitorRewardedAds": false}})");
    Bridge().LoadBanner(TavrinCorvel::BannerPosition::TOP);
    quality.adBlocked.Raise("bn");
    // Lets the retry load the banner again first. A verdict raised earlier would not belong to the
    // new load.
    RunSeconds(0.6);
    quality.adAnalyzed.Raise("bn");
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("start", "destroy bn"));
    // Destroying the banner ends its watch, so the new load needs a fresh one, again with the
    // position.
    EXPECT_THAT(quality.calls, ElementsAre("watch bn TopCenter", "unwatch bn", "watch bn TopCenter"));
    EXPECT_THAT(TakeHeard(), ElementsAre("banner failed", "banner loaded"));
}

// One way for the ad quality service to be out of action. A null error means that the log is not
// checked in that case.
struct UnusableService {
    const char* name;
    const char* catalog;
    const char* error;
};

class AdQualityUnusable : public AdQuality, public testing::WithParamInterface<UnusableService> {};

TEST_P(AdQualityUnusable, EveryAdIsAccepted) {
    // Set for each case but reached only by "StartFails"; with an empty key the sole error is the
    // missing key, since the start is not tried.
    quality.startError = "Refused";
    Start(GetParam().catalog);
    EXPECT_TRUE(Bridge().IsRewardedVideoAdAvailable());
    EXPECT_THAT(quality.calls, IsEmpty());
    if (GetParam().error != nullptr) {
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetParam().error)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdQualityUnusable,
    testing::Values(UnusableService{"Disabled", R"({"appharbr-sdk-config": {"Enabled": false}})", nullptr},
                    UnusableService{"NoKey", R"({"appharbr-sdk-config": {"AndroidApiKey": ""}})",
                                    "AndroidApiKey not set"},
                    UnusableService{"StartFails", "{}", "AppHarbr initialization failed with error: Refused"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdMonitoring, FullScreenUnitsArePreBidOnceBannersAlwaysAndSilenceOnlyDelaysTheLoad) {
    auto& bidder = Install<ScriptedPreBid, IPreBidPlugin>();
    // "silent-slot" is left out on purpose: the interstitial's request gets neither a bid nor an
    // error.
    bidder.answers = {{"video-slot", BidResponse{"bid"}}, {"banner-slot", BidError{"No bid"}}};
    ShipManifest(R"({"ConfigData": [
        {"path": "applovin_amazon.s_android_app_id", "value": "app"},
        {"path": "applovin_amazon.s_android_banner_ad_unit_id", "value": "banner-slot"},
        {"path": "applovin_amazon.s_android_interstitial_ad_unit_id", "value": "silent-slot"},
        {"path": "applovin_amazon.s_android_rewarded_video_ad_unit_id", "value": "video-slot"}]})");
    Start();
    // The rewarded bid came at once, while the interstitial is still waiting for its own. It loads
    // without a bid after about 5 seconds, and the wait is logged.
    EXPECT_THAT(TakeLoads(), ElementsAre("rv-high"));
    RunSeconds(5.1);
    EXPECT_THAT(TakeLoads(), ElementsAre("is"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("IInterstitialAdMonitor.BeforeAdLoadAsync")));

    for (int round = 0; round < 2; ++round) {
        Bridge().ShowRewardedVideoAd("Chest");
        PlayVideo("rv-high", "Chest");
        Bridge().LoadBanner(TavrinCorvel::BannerPosition::BOTTOM);
        Bridge().DestroyBanner();
    }
    // Two rounds ask for the banner twice, but the video is not bid for again when it reloads.
    EXPECT_THAT(bidder.requests, ElementsAre("start app", "video-slot 320x480", "silent-slot 320x480",
                                             "banner-slot 320x50", "banner-slot 320x50"));
    // A bid and a refusal go to the plug-in under different keys, and the banner's refusal must
    // not leave a response behind.
    EXPECT_TRUE(plugin.settings.contains("rv-high.amazon_ad_response"));
    EXPECT_TRUE(plugin.settings.contains("bn.amazon_ad_error"));
    EXPECT_FALSE(plugin.settings.contains("bn.amazon_ad_response"));
}

}  // namespace
}  // namespace Testing
