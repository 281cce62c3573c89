/*
 * Follows rewarded videos and interstitials from the plug-in's start through loading, showing and
 * reloading. A waterfall is tried unit by unit, and tests steer it with the plug-in's unfilled and
 * unanswered lists, then read the order of loads. Callbacks reach the game only when frames run,
 * so checks made before and after RunFrames can differ on purpose. The cases also cover the
 * network going away, subscribers that throw and a plug-in that does not answer its start.
 */
#include <regex>
#include <thread>

#include "engine/core/network.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/ads/ads_fixture.hpp"
#include "sdk/ads/layer/adverts.hpp"
#include "sdk/services/attribution/attribution_event_counter.hpp"
#include "sdk/services/events/events.hpp"
#include "sdk/services/identity/identifiers.hpp"
#include "sdk/services/privacy/privacy_service.hpp"

namespace Testing {
namespace {

using FullScreenAds = AdsTest;

TEST_F(FullScreenAds, ThePluginStartsOnceAndIsKeptToldOfConsent) {
    Start();
    EXPECT_THAT(TakeCalls(), ElementsAre("start"));
    EXPECT_THAT(TakeLoads(), ElementsAre("rv-high", "is"));
    EXPECT_EQ(plugin.settings["disable_b2b_ad_unit_ids"], "is,rv-high,rv,bn");
    EXPECT_EQ(plugin.settings["user"], TavrinCorvel::Identifiers::ZizudaRovazId());
    EXPECT_EQ(plugin.settings["is.disable_auto_retries"], "true");
    EXPECT_EQ(plugin.settings["consent"], "yes");

    using namespace TavrinCorvel::Privacy;
    // The two kinds are sent with opposite answers: the granted Tracking that follows must not
    // turn the denied AdsTailoring back into a "yes".
    PrivacyService::Instance().ConsentStatusChanged.Emit(ConsentKind::AdsTailoring, ConsentStatus::Denied);
    PrivacyService::Instance().ConsentStatusChanged.Emit(ConsentKind::Tracking, ConsentStatus::Granted);
    EXPECT_EQ(plugin.settings["consent"], "no");
}

TEST_F(FullScreenAds, AVideoPaysOnceFromAnyThreadAndOneLeftEarlyPaysNothing) {
    Start();
    TakeCalls();
    EXPECT_TRUE(Bridge().IsHighValueRewardedVideoAdAvailable());
    // Set before the show, because the reload after it starts at the top of the waterfall again.
    // With no fill for "rv-high" it ends at "rv", which is not a high-value unit.
    plugin.unfilled = {"rv-high"};

    Bridge().ShowRewardedVideoAd("Chest");
    // The first show has used up the loaded ad, so this one fails without reaching the plug-in.
    // That is why a single "show" is recorded next to one "video failed".
    Bridge().ShowRewardedVideoAd("Chest");
    EXPECT_THAT(TakeCalls(), ElementsAre("show rv-high Chest"));
    EXPECT_THAT(TakeHeard(), ElementsAre("video failed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ad show failed: AdNotLoaded")));

    std::jthread([&] { PlayVideo("rv-high", "Chest"); }).join();
    // The thread has been joined and the callbacks are in, but no frame has run yet, so the
    // replacement is not loaded. Three frames later it is.
    EXPECT_FALSE(Bridge().IsRewardedVideoAdAvailable());
    RunFrames(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("video shown", "Chest : coins : 5", "video closed"));
    EXPECT_TRUE(Bridge().IsRewardedVideoAdAvailable());
    EXPECT_FALSE(Bridge().IsHighValueRewardedVideoAdAvailable());

    // No high-value ad is loaded at this point; the request is served with the ordinary "rv"
    // instead of failing.
    Bridge().ShowHighValueRewardedVideoAd("Glove");
    PlayVideo("rv", "Glove", false);
    RunFrames(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("show rv Glove"));
    EXPECT_THAT(TakeHeard(), ElementsAre("video shown", "video closed"));
}

TEST_F(FullScreenAds, WithNoFillItRetriesTheLastUnitAndGivesUpAfterThreePasses) {
    plugin.unfilled = {"rv-high", "rv"};
    // The interstitial waterfall is emptied so that loads and loadTimes hold rewarded units only
    // and can be read by index.
    Start(R"({"sdk-ads-interstitial-waterfall": {"Ads": []}})");
    Bridge().ShowRewardedVideoAd("Chest");
    EXPECT_EQ(labelOf["ad_show_failed"], "AdShowFailed:rewarded_video:AdLoading:Chest:0");

    RunSeconds(60);
    // Each pass asks "rv-high" once and the last unit three times, the first try and two retries.
    // Three passes of four make the twelve loads.
    EXPECT_THAT(TakeLoads(),
                ElementsAre("rv-high", "rv", "rv", "rv", "rv-high", "rv", "rv", "rv", "rv-high", "rv", "rv", "rv"));
    // Index 1 is the first try of "rv" and 2 and 3 are its retries. The pause grows by half: 0.5
    // s, then 0.75 s.
    EXPECT_NEAR(plugin.loadTimes[2] - plugin.loadTimes[1], 0.5, 0.01);
    EXPECT_NEAR(plugin.loadTimes[3] - plugin.loadTimes[2], 0.75, 0.01);

    Bridge().ShowRewardedVideoAd("Chest");
    // The same request fails for two reasons: the first came while the waterfall was still
    // running, the second after it had given up.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AdLoading"), HasSubstr("AdNotLoaded")));
    EXPECT_THAT(TakeHeard(), ElementsAre("video failed", "video failed"));
}

TEST_F(FullScreenAds, ASlowUnitTimesOutAndItsLateAnswerIsNotTakenForTheNextOnes) {
    plugin.unanswered = {"rv-high", "rv"};
    Start();
    std::vector<bool> announced;
    TavrinCorvel::Events::onRewardedVideoAvailabilityChangedEvent.Connect(
        listener, [&](bool available, const auto&) { announced.push_back(available); });
    // One second past the 60 s time-out of "rv-high", so "rv" is the load now in progress.
    RunSeconds(61);
    EXPECT_THAT(TakeLoads(), ElementsAre("rv-high", "is", "rv"));
    EXPECT_THAT(dataOf["load_failed"], HasSubstr(R"("ad_unit":"rv-high","load_time_ms":)"));

    // Both late answers name "rv-high". If they were matched to the current load, the failure
    // would start another load and the fill would make a video available that the waterfall has
    // already passed.
    video.loadFailed.Raise("rv-high", {});
    plugin.Fill(AdType::RewardedVideo, "rv-high");
    RunSeconds(5);
    EXPECT_THAT(TakeLoads(), IsEmpty());
    EXPECT_FALSE(Bridge().IsRewardedVideoAdAvailable());

    plugin.Fill(AdType::RewardedVideo, "rv");
    EXPECT_TRUE(Bridge().IsRewardedVideoAdAvailable());
    RunSeconds(1.1);
    // One announcement for the one real change; the late fill of "rv-high" caused none.
    EXPECT_THAT(announced, ElementsAre(true));
}

TEST_F(FullScreenAds, AnAnswerAfterTheTimeOutIsReportedWithItsRealLoadTime) {
    plugin.unanswered = {"rv-high", "rv"};
    Start();
    const auto loadTimeOf = [&](Text event) {
        std::smatch found;
        const std::string& data = dataOf[event];
        // Gives -1 when no such event was tracked, which lies outside either expected range and so
        // fails the check.
        return std::regex_search(data, found, std::regex(R"("load_time_ms":(\d+))")) ? std::stol(found[1]) : -1L;
    };
    RunSeconds(61);
    EXPECT_NEAR(loadTimeOf("load_failed"), 60'000, 100);

    RunSeconds(9);
    plugin.Fill(AdType::RewardedVideo, "rv-high");
    EXPECT_THAT(dataOf["load_succeeded"], HasSubstr(R"("ad_unit":"rv-high")"));
    // Counted from the request and not from the time-out: 61 + 9 seconds gives 70,000 ms. The
    // tolerance of 100 ms is two frames.
    EXPECT_NEAR(loadTimeOf("load_succeeded"), 70'000, 100);
}

TEST_F(FullScreenAds, AFailedShowLoadsAgainOnceTheDeviceIsOnline) {
    Start();
    TakeLoads();
    Bridge().ShowInterstitial("Next");
    Service<Network>().forced = false;
    // Drops the names collected so far, so that the load events checked at the end can only come
    // from the reload.
    TakeEvents();
    interstitial.displayFailed.Raise({.adUnitId = "is", .placement = "Next"}, {});
    RunSeconds(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("interstitial failed"));
    // Five seconds offline bring no attempt at all; the reload waits for the network and follows
    // within 1.1 s of its return.
    EXPECT_THAT(TakeLoads(), IsEmpty());

    Service<Network>().forced = true;
    RunSeconds(1.1);
    EXPECT_TRUE(Bridge().IsInterstitialAvailable());
    EXPECT_THAT(TakeEvents(), IsSupersetOf({"interstitial_ad_show_failed", "load_started", "load_succeeded",
                                            "interstitial_ad_ready"}));
}

TEST_F(FullScreenAds, ASubscriberThatThrowsCostsNeitherTheRewardNorTheNextAd) {
    Start();
    const auto fail = [](const auto&) { throw std::runtime_error("Broken"); };
    // The provider's own signal is reached through the concrete class, so one subscriber throws
    // inside the ad layer and another on the game's side. Each gives one logged error, and the
    // reward and the reload still follow.
    static_cast<Adverts*>(TavrinCorvel::Ads())->RewardedAdProvider().AdShown.Connect(listener, fail);
    TavrinCorvel::Events::onRewardedVideoAdStartedEvent.Connect(listener, fail);

    Bridge().ShowRewardedVideoAd("Chest");
    PlayVideo("rv-high", "Chest");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken"), HasSubstr("Broken")));
    EXPECT_THAT(TakeHeard(), Contains("Chest : coins : 5"));
    EXPECT_TRUE(Bridge().IsRewardedVideoAdAvailable());
}

TEST_F(FullScreenAds, APluginThatIsSlowToStartIsAskedAgainAndItsAdsComeOnceItAnswers) {
    plugin.starts = false;
    Start();
    RunSeconds(61);
    Bridge().ShowInterstitial("Next");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ModuleNotInitialized")));
    EXPECT_THAT(TakeWarnings(), IsSupersetOf({HasSubstr("start got no answer within 30 s"),
                                              HasSubstr("have not started within 30 s")}));
    // Asked at the start and again after each 30 s without an answer, so at about 0, 30 and 60
    // seconds; 61 seconds give three.
    EXPECT_THAT(TakeCalls(), ElementsAre("start", "start", "start"));
    EXPECT_TRUE(Engine::Store().HasKey(TavrinCorvel::AttributionEventCounter::kInstallDateStorageKey))
        << "The rest of the start-up does not wait for the ads";

    // The late answer is enough to begin loading, with no further "start" needed.
    plugin.initialized.Raise();
    RunSeconds(1);
    EXPECT_THAT(TakeLoads(), ElementsAre("rv-high", "is"));
    EXPECT_TRUE(Bridge().IsInterstitialAvailable());
}

TEST_F(FullScreenAds, AFormatWithoutAProviderAnswersEveryRequestAndNeverLoads) {
    // The largest 32-bit int as the number of attempts, along with no extra ones: sums made with
    // the limit must not overflow.
    Start(R"({"sdk-ads-rewarded-waterfall": {"MaxWaterfallAttempts": 2147483647, "ExtraLoadAttempts": 0}})");
    // No format has a provider here. Requests must still return and the queries give their empty
    // answers, false and a default rectangle.
    const auto bare =
        std::make_shared<Adverts>(*Tavrin::Sdk::Configuration::Config::Service(), nullptr, nullptr, nullptr);
    runtime->Provide(bare);
    Detach(bare->InitializeAsync());
    bare->Banner().LoadAd(std::nullopt);
    bare->Banner().ShowAd();
    RunSeconds(5);
    EXPECT_FALSE(bare->Rewarded().IsAdAvailable());
    EXPECT_EQ(bare->Banner().GetAdRect(), Tavrin::RectInt());
}

}  // namespace
}  // namespace Testing
