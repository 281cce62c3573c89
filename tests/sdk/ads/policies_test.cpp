/*
 * Tests the rules that hold ads back, first on a blocker alone and then in the running SDK. The
 * blocker reads a game state that tests change by recording impressions, and the waits are found
 * by running frames until a show is allowed. The last case checks that impressions, levels and a
 * remote patch take effect without a restart.
 */
#include "engine/storage/key_value_store.hpp"
#include "sdk/ads/ads_fixture.hpp"
#include "sdk/ads/policies/ad_blockers.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/fake_patch_source.hpp"

namespace Testing {
namespace {

class AdPolicyRules : public EngineTest {
protected:
    // One frame is one second, so the frames counted by WaitFor are seconds.
    AdPolicyRules() { frameSeconds = 1; }

    // Picks up the present config, so call it again after changing a rule. Impressions recorded
    // later still reach a blocker that exists.
    PolicyAdBlocker Blocker(bool isFirstGameSession) const {
        PolicyAdBlocker blocker(state);
        blocker.SetPolicies(AdPolicies::FromConfig(config, isFirstGameSession));
        return blocker;
    }

    /// Seconds until a show is allowed.
    int WaitFor(const PolicyAdBlocker& blocker, AdType type) {
        int seconds = 0;
        // Stops at 1000, so a result of 1000 means that no show was allowed in that time. The
        // waiting itself moves the clock on for later checks.
        for (; !blocker.CanShowAd(type) && seconds < 1000; ++seconds) RunFrames();
        return seconds;
    }

    AdPolicyConfig config{true, {}, {}, {}};
    AdsGameState state{true};
};

TEST_F(AdPolicyRules, TheDefaultsSpareANewPlayerAndSpaceInterstitials) {
    // Without any policies set the blocker refuses.
    EXPECT_FALSE(PolicyAdBlocker(state).CanShowAd(AdType::Banner));
    EXPECT_TRUE(Blocker(false).CanShowAd(AdType::Banner));
    EXPECT_TRUE(Blocker(false).CanShowAd(AdType::Interstitial));

    const PolicyAdBlocker blocker = Blocker(true);
    EXPECT_EQ(WaitFor(blocker, AdType::Interstitial), 300);
    // Counted from the end of the first wait: 300 seconds have gone by already, so banners open
    // after 400 in all.
    EXPECT_EQ(WaitFor(blocker, AdType::Banner), 100);
    for (const AdType seen : {AdType::Interstitial, AdType::RewardedVideo}) {
        state.RecordAdImpression(seen);
        EXPECT_EQ(WaitFor(blocker, AdType::Interstitial), 90);
    }
}

TEST_F(AdPolicyRules, VideosCoolDownAtEachMultipleOfTheLimit) {
    config.rewardedAdPolicies.showImprLimit = 2;
    // With a limit of 2, impressions 1 and 3 cost nothing, while 2 and 4 each start a cool-down
    // that ends at the 301st second. A limit of 0 switches the rule off.
    for (const int expected : {0, 301, 0, 301}) {
        state.RecordAdImpression(AdType::RewardedVideo);
        EXPECT_EQ(WaitFor(Blocker(true), AdType::RewardedVideo), expected);
    }
    config.rewardedAdPolicies.showImprLimit = 0;
    state.RecordAdImpression(AdType::RewardedVideo);
    EXPECT_TRUE(Blocker(true).CanShowAd(AdType::RewardedVideo));
}

TEST_F(AdPolicyRules, ARefusalNamesEachPolicyBehindIt) {
    auto& rules = config.interstitialAdPolicies;
    rules.showLevelsAfterRv = 2;
    rules.showOnboardingFinishLevels = 3;
    rules.preloadOnboardingBootDelay = 3725;
    state.RecordAdImpression(AdType::RewardedVideo);
    // Every refusing policy adds a line, with delays as h:mm:ss: the default 300 s reads 0:05:00,
    // and 3725 s is 3600 + 120 + 5, so 1:02:05.
    EXPECT_EQ(Blocker(true).CreateCannotShowAdMessage(AdType::Interstitial),
              "Game startup delay (0:05:00)\nCannot show 90 seconds after RewardedVideo.\n"
              "Complete 2 levels since last RewardedVideo impression\nLevel startup delay (3)\n"
              "Game startup delay (1:02:05)");
}

using AdPoliciesInForce = AdsTest;

TEST_F(AdPoliciesInForce, TheyFollowImpressionsLevelsAndPatches) {
    const auto server = FakePatchSource<1>::Register();
    Store().SetInt("zizudarovaz.tavrincorvel.remoteconfiguration.first_time_already_requested", 1);
    Start(R"({"sdk-ad-policies": {"UseAdPolicies": true, "RewardedAdPolicies": {"AllowAds": false},
                                  "InterstitialAdPolicies": {"ShowFrequencySeconds": 0, "ShowFrequencyLevels": 1}}})");
    // Rewarded ads are not allowed, so they are not even loaded.
    EXPECT_THAT(TakeLoads(), ElementsAre("is"));
    Bridge().ShowInterstitial("Next");
    PlayInterstitial("Next");
    // The frequency in seconds is 0, so only the level rule can refuse here; one completed level
    // lifts it.
    EXPECT_FALSE(Bridge().IsInterstitialAvailable());
    TavrinCorvel::Analytics::LevelStarted(1);
    TavrinCorvel::Analytics::LevelCompleted();
    EXPECT_TRUE(Bridge().IsInterstitialAvailable());

    server->Set("sdk-ad-policies", "UseAdPolicies", "false");
    Tavrin::Sdk::Configuration::Config::RequestCatalogUpdate();
    RunSeconds(1.5);
    // With the policies switched off by the patch, the video that was held back is loaded and
    // ready within 1.5 s.
    EXPECT_TRUE(Bridge().IsRewardedVideoAdAvailable());
}

}  // namespace
}  // namespace Testing
