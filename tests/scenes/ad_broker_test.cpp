/*
 * Puts the game's ad broker through its timing rules on a simulated clock and judges it by the
 * placements of the interstitials that come up. A test stores what an earlier session would have
 * left, calls Start with the remote values, and only then asks the broker for ads, since the hub
 * that holds the broker exists only once the game is up. Play moves time on, closes ads as they
 * appear and hands over the placements seen so far, so each call reports only what is new.
 * SecondsUntilDue builds on it to measure a cooldown from outside.
 */
#include <limits>

#include "engine/core/date_time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/runner/player_controller.hpp"
#include "playtest/driver.hpp"
#include "sdk/ads/mediation/mediation_plugin.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"
#include "support/remote_values.hpp"

namespace {

using namespace Engine;
using namespace Tavrin::Sdk::MediationMax;
using Game::Hub;
using namespace Testing::Matchers;

/// The game's ad broker in the real game, over the real SDK and the desktop's placeholders.
class AdBroker : public ::testing::Test, public Owner {
protected:
    AdBroker() {
        App::Options options;
        options.runtime.dataDirectory = directory_.Path();
        // A fixed start date, midnight of a day, keeps the rules that depend on the day apart from
        // the real calendar.
        options.runtime.startTime = WallTime(std::chrono::hours(24 * 20'000));
        // A frame lasts 0.1 seconds, so measured times are only that exact, and the tolerances
        // below allow for it.
        options.framesPerSecond = 10;
        driver.emplace(options);
        Interstitials().displayed.Connect(*this, [this](const MediatedAd& ad) { shown_.push_back(ad.placement); });
    }

    ~AdBroker() override {
        // The game is taken down before the count, so that errors logged while it shuts down are
        // included.
        driver.reset();
        EXPECT_EQ(loggedErrors.Count(), expectedErrors);
    }

    void Start(std::string_view remoteValues = "{}") {
        Testing::SeedRemoteValues(directory_.Path(), remoteValues);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(driver->RunUntil([] { return Game::GameManager::instance && Hub().newLevelReady; }, 10));
        driver->Wait(0.5);
    }

    static Game::AdManager& Broker() { return *Hub().adManager; }
    static MediationCallbacks& Interstitials() { return Service<IMediationPlugin>().CallbacksOf(AdType::Interstitial); }

    void CloseAnyAd() {
        if (!Runtime::Current().IsCovered()) return;
        driver->Tap("adCloseButton");
        driver->Wait(0.2);
    }

    /// Lets that much game time pass, and answers the placements of the interstitials shown since the last call.
    std::vector<std::string> Play(double seconds = 0) {
        const double end = Time::Now() + seconds;
        // Ads are closed before the first look at the clock and again after each frame. So Play()
        // without seconds still closes an ad that was just asked for, and none is left open at the
        // end.
        for (CloseAnyAd(); Time::Now() < end; CloseAnyAd()) driver->RunFrame();
        return std::exchange(shown_, {});
    }

    bool ShowsScreenAd() {
        Broker().ShowInterAd("Screen");
        // Whatever was shown since the last Play counts here, not only the placement asked for.
        return !Play().empty();
    }

    /// Asks for a screen's interstitial every frame, and answers the seconds until one came.
    double SecondsUntilDue() {
        // The 130 seconds are a stop for the case that no ad ever comes. The result is then at
        // least 130, which fails the checks against a few seconds.
        const double start = Time::Now();
        while (Time::Now() - start < 130 && !ShowsScreenAd()) driver->RunFrame();
        return Time::Now() - start;
    }

    Game::RewardAction Counting(int& count) {
        // The count is held by reference, so it must live until the reward is paid.
        return {*this, [&count] { ++count; }};
    }

private:
    Testing::TemporaryDirectory directory_;
    std::vector<std::string> shown_;

protected:
    Testing::LoggedErrors loggedErrors;
    std::optional<Playtest::Driver> driver;
    int expectedErrors = 0;
};

TEST_F(AdBroker, ScreensGetAnInterstitialOnlyWhenItIsDueAndNothingHoldsItBack) {
    Start(R"({"IS_TIMER_ONNEWSESSION": 3, "IS_TIMER_DAY_ONE": 8, "IS_LEVEL_START": 3})");
    int& levelsPlayed = Hub().levelManager->loopingLevelIndex;
    levelsPlayed = 2;
    // The first interstitial follows the new session's 3 seconds, the second the first day's 8.
    EXPECT_NEAR(SecondsUntilDue(), 3, 0.7);
    EXPECT_NEAR(SecondsUntilDue(), 8, 0.7);
    EXPECT_EQ(Store().GetInt("InterCount"), 2);
    EXPECT_THAT(driver->TakeEventNames(), Contains("IS_watched_2"));

    // Outlasts the cooldown of 8, so that the refusals below can only come from the level or the
    // rating panel.
    Play(9);
    // Index 2 was let through above with IS_LEVEL_START at 3, so 1 is one level too early. The
    // indices 4 and 9, the fifth and tenth levels, are held back as well.
    for (const int held : {1, 4, 9}) {
        levelsPlayed = held;
        EXPECT_FALSE(ShowsScreenAd()) << held;
    }
    // A level that holds nothing back, which leaves the rating panel as the only reason.
    levelsPlayed = 5;
    Broker().ratingPanelReady = true;
    EXPECT_FALSE(ShowsScreenAd());

    // It has stayed due, and the short gate minds neither the level nor the rate-us panel.
    levelsPlayed = 4;
    Broker().ShowInterAdOnNoThanks();
    EXPECT_THAT(Play(), ElementsAre("NoThanks_Inter"));
    // The ad just shown has restarted the cooldown, so this request comes too soon.
    Broker().ShowInterAdOnCloseCustomizationButton();
    EXPECT_THAT(Play(), IsEmpty());
}

// What the player left behind, the remote values in force, and the cooldown in seconds that must
// follow from them.
struct CooldownCase {
    const char* name;
    const char* remoteValues;
    double hoursAway;
    int levelsPlayed;
    int videosWatched;
    float seconds;
};

class AdCooldown : public AdBroker, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(AdCooldown, FollowsTheRuleInForce) {
    // The stamp and the video count go into the store before Start, so that the launch finds them
    // as if from an earlier session. The level can only be set afterwards, when there is a hub.
    Store().SetString("DateTimeValue", DateTime::Now().AddSeconds(-3600 * GetParam().hoursAway).Pack());
    Store().SetInt("RewardCountNEW", GetParam().videosWatched);
    Start(GetParam().remoteValues);
    Hub().levelManager->loopingLevelIndex = GetParam().levelsPlayed;
    EXPECT_EQ(Broker().GetISTime(), GetParam().seconds);
}

constexpr const char* kByLevel = R"({"ENABLE_DAILY_TIMER": false})";
// One cooldown for each number of videos watched: three videos give the third entry, 40, and 25
// videos, far past the end of the list, give the last one, 20.
constexpr const char* kByVideos = R"({"IS_TIMER_RVBASED_ENABLED": true, "IS_TIMER_RVBASED_TIMERS": "60_50_40_30_20"})";

// The rows sit close to the edges of the rules: 48 hours already count as the third day, and index
// 10 still gets the short cooldown that 11 no longer has.
INSTANTIATE_TEST_SUITE_P(Ads, AdCooldown,
                         ::testing::Values(CooldownCase{"FirstDay", "{}", 23, 0, 0, 45},
                                           CooldownCase{"SecondDay", "{}", 30, 0, 0, 60},
                                           CooldownCase{"ThirdDay", "{}", 48, 0, 0, 120},
                                           CooldownCase{"EarlyLevels", kByLevel, 48, 10, 0, 20},
                                           CooldownCase{"LaterLevels", kByLevel, 48, 11, 0, 45},
                                           CooldownCase{"ThreeVideos", kByVideos, 0, 0, 3, 40},
                                           CooldownCase{"ManyVideos", kByVideos, 0, 0, 25, 20}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AdBroker, GoingToTheBackgroundAndComingBackDateTheNextSessionsDay) {
    Start();
    const auto hoursSinceStamp = [] {
        return DateTime::Now().SecondsSince(DateTime::Unpack(Store().GetString("DateTimeValue")).value()) / 3600;
    };
    const std::string longAgo = DateTime::Now().AddSeconds(-3600 * 50).Pack();
    for (const bool background : {true, false}) {
        // The old stamp is put back in each round, so that going away and coming back must each
        // write a new one.
        Store().SetString("DateTimeValue", longAgo);
        Runtime::Current().SetInBackground(background);
        driver->RunFrame();
        // In hours, so the tolerance is 36 seconds.
        EXPECT_NEAR(hoursSinceStamp(), 0, 0.01) << background;
    }
}

TEST_F(AdBroker, IdleAndWalkingInterstitialsKeepTimersOfTheirOwn) {
    Start(R"({"RUNNER_IDLE_IS_TIMER": 5, "IS_META_WALKING_INT": 4, "IS_TIMER_DAY_ONE": 0})");
    Broker().EnableIdleIsTimer();
    // A period of 5 fits twice into 11 seconds.
    EXPECT_THAT(Play(11), ElementsAre("RunnerIdleIS", "RunnerIdleIS"));
    Broker().DisableIdleIsTimer();
    EXPECT_FALSE(ShowsScreenAd()) << "A cooldown of 0 never runs out";

    int rewards = 0;
    Broker().StartWalkingInter();
    EXPECT_THAT(Play(3), IsEmpty());
    Broker().ShowRewardedAdRideSegway(Counting(rewards));
    EXPECT_THAT(Play(3), IsEmpty()) << "A showroom reward restarts the countdown";
    // This reward must leave the walking countdown alone: 3 seconds have passed since the ride,
    // and 2 more reach the period of 4 only if nothing restarted it.
    Broker().ShowRewardedAdGlove(Counting(rewards));
    EXPECT_THAT(Play(2), ElementsAre("ShowroomWalkInter"));
    Broker().NotInShowroom();
    EXPECT_THAT(Play(5), IsEmpty());
}

TEST_F(AdBroker, TheWalkingInterstitialWaitsAWholePeriodAfterAnotherAd) {
    Start(R"({"IS_META_WALKING_INT": 4, "IS_TIMER_ONNEWSESSION": 3, "IS_TIMER_DAY_ONE": 2})");
    Broker().StartWalkingInter();
    EXPECT_THAT(Play(3.5), IsEmpty());
    Broker().ShowInterAdOnNoThanks();
    EXPECT_THAT(Play(), ElementsAre("NoThanks_Inter"));
    // Had the countdown gone on from before the other ad, the missing half second would have run
    // out in here.
    EXPECT_THAT(Play(3.5), IsEmpty());
    EXPECT_THAT(Play(1), ElementsAre("ShowroomWalkInter"));
}

TEST_F(AdBroker, NoInterstitialOfTheShowroomComesWithinTheCooldownOfTheAdBefore) {
    Store().SetInt("LoopingLevels", 1);
    Store().SetInt("ShowroomTutorialCompleted", 1);
    // The walking period alone would allow six ads in the 130 seconds below. The cooldown of 45 is
    // what cuts them to two.
    Start(R"({"IS_META_WALKING_INT": 20, "IS_TIMER": 45})");
    std::vector<std::string> placements;
    std::vector<double> secondsAfterTheAdBefore;
    // Makes the first gap infinite, so the first ad passes the check without a case of its own.
    double closedAt = -std::numeric_limits<double>::infinity();
    Interstitials().displayed.Connect(*this, [&](const MediatedAd& ad) {
        placements.push_back(ad.placement);
        secondsAfterTheAdBefore.push_back(Time::Now(TimeBase::Real) - closedAt);
    });
    Interstitials().hidden.Connect(*this, [&](const MediatedAd&) { closedAt = Time::Now(TimeBase::Real); });

    driver->Tap("showroomButton");
    Play(130);
    driver->Tap("showroomExitButton");
    Play(10);
    EXPECT_THAT(placements, ElementsAre("ShowroomWalkInter", "ShowroomWalkInter", "Leave_Showroom_Inter"));
    // The 0.2 seconds allow for two frames of rounding.
    EXPECT_THAT(secondsAfterTheAdBefore, Each(Ge(45 - 0.2)));
}

TEST_F(AdBroker, AVideoLeftEarlyHoldsTheNextInterstitialBackForAWholeCooldown) {
    Start(R"({"IS_TIMER_ONNEWSESSION": 2, "IS_TIMER_DAY_ONE": 6})");
    // By now an interstitial is due, so a wait near 6 rather than 0 shows that leaving the video
    // restarted the cooldown.
    Play(3);
    int gloves = 0;
    Broker().ShowRewardedAdGlove(Counting(gloves));
    driver->Tap("adLeaveButton");
    EXPECT_NEAR(SecondsUntilDue(), 6, 0.5);
    EXPECT_EQ(gloves, 0);
}

TEST_F(AdBroker, ANegativeWalkingPeriodIsLoggedAndBringsNoWalkingInterstitial) {
    Start(R"({"IS_META_WALKING_INT": -1, "IS_TIMER_DAY_ONE": 0})");
    Broker().StartWalkingInter();
    EXPECT_THAT(Play(90), IsEmpty());
    // Read at the start and again once the remote values are in.
    expectedErrors = 2;
}

TEST_F(AdBroker, AnIdlePeriodOfOneSecondOrLessLeavesTheRunnerWithoutIdleInterstitials) {
    // Tests the boundary itself: 1 must already count as too short.
    Start(R"({"RUNNER_IDLE_IS_TIMER": 1, "IS_TIMER_DAY_ONE": 0})");
    Broker().EnableIdleIsTimer();
    EXPECT_FALSE(Broker().idleInterEnabled);
    EXPECT_THAT(Play(10), IsEmpty());
}

TEST_F(AdBroker, OnlyTheLatestRequestIsPaidOnceAndThatRestartsTheCooldown) {
    // One more finished video makes 40, the number in the event expected below.
    Store().SetInt("RewardCount", 39);
    Start(R"({"IS_TIMER_DAY_ONE": 2, "IS_TIMER_RVBASED_ENABLED": true, "IS_TIMER_RVBASED_TIMERS": "2_6_9_9_9"})");
    Play(3);
    int keys = 0;
    int gloves = 0;
    Broker().ShowRewardedAdMoreChestKeys(Counting(keys));
    // Left without a reward, so the keys must stay unpaid even when a later video is rewarded.
    driver->Tap("adLeaveButton");
    Play(0.2);
    Broker().ShowRewardedAdGlove(Counting(gloves));
    Play();
    // A second reward signal for a request already paid. It must pay neither the glove again nor
    // the abandoned keys.
    Service<IMediationPlugin>().CallbacksOf(AdType::RewardedVideo).rewardReceived.Raise({}, {});
    // The 6 is the second entry of the list given to Start.
    EXPECT_NEAR(SecondsUntilDue(), 6, 0.5);
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(gloves, 1);
    EXPECT_THAT(driver->TakeEventNames(), Contains("RV_watched_40"));

    // With this set, the reward comes without a video, so nothing covers the game and the count of
    // videos stays at 40.
    Broker().instantReward = true;
    Broker().ShowRewardedAdGlove(Counting(gloves));
    EXPECT_EQ(gloves, 2);
    EXPECT_FALSE(Runtime::Current().IsCovered());
    EXPECT_EQ(Store().GetInt("RewardCount"), 40);
}

TEST_F(AdBroker, AnInterstitialThatFailsAfterItWasShownDoesNotLockTheRunner) {
    Start();
    // The events are raised by hand, to get a failure after the display, in that order.
    Interstitials().displayed.Raise({});
    driver->RunFrame();
    EXPECT_TRUE(Hub().interIsInProgress);
    Interstitials().displayFailed.Raise({}, {});
    driver->RunFrame();
    EXPECT_FALSE(Hub().interIsInProgress);
    EXPECT_EQ(Store().GetInt("InterCount"), 0);
    // The flag alone would not prove that the runner is free, so a touch has to start the run.
    driver->Down({0.5f, 0.6f});
    EXPECT_TRUE(Hub().playerControllerReference->gameStarted);
}

TEST_F(AdBroker, TheGameTakesNoTouchAndStandsStillBehindAnAd) {
    Start();
    int rewards = 0;
    const Game::PlayerController& runner = *Hub().playerControllerReference;
    Broker().ShowRewardedAdGlove(Counting(rewards));
    // Aimed at a point of the screen, not at a button, so without the ad over it this touch would
    // start the run.
    driver->Tap(Vec2(0.5f, 0.6f));
    Play();
    EXPECT_FALSE(runner.gameStarted);

    driver->Down({0.5f, 0.6f});
    driver->Wait(0.5);
    Broker().ShowRewardedAdGlove(Counting(rewards));
    // Read once the ad has been asked for, so any later change would be movement behind it.
    const float along = runner.Object().Position().z;
    driver->Up();
    driver->Wait(2.5);
    // No close button yet means that the ad is still playing, so the whole wait was spent behind
    // it.
    EXPECT_FALSE(driver->Find("adCloseButton"));
    EXPECT_EQ(runner.Object().Position().z, along);
    // Closes the ad first and then lets 0.3 seconds of game time pass, enough for the runner to
    // move on.
    Play(0.3);
    EXPECT_GT(runner.Object().Position().z, along);
    EXPECT_EQ(rewards, 2);
}

}  // namespace
