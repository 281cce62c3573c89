/*
 * Plays the dummy provider's ads as a person would, by tapping the widgets it draws, and checks
 * what the game hears and how its screen is covered. StartWith() selects that provider and passes
 * its settings; Visible() finds widgets by name and Tap() sends a finger press through the input
 * service. Loads take simulated time, so tests run seconds forward between asking for an ad and
 * looking for it.
 */
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/interface.hpp"
#include "sdk/ads/ads_fixture.hpp"
#include "sdk/ads/test_ads/ad_load_prompt.hpp"

namespace Testing {
namespace {

using Dummy::LoadAdPromptContainer;

class TestAds : public AdsTest {
protected:
    // The settings are spliced into a larger JSON text as a value, so they must be a JSON object
    // themselves; "{}" leaves everything at its defaults.
    void StartWith(const std::string& settings) {
        Start(R"({"sdk-ads-ad-provider-selection": {"ForceDummyAdsOnDevice": true}, "sdk-ads-dummy": )" + settings +
              "}");
    }

    static std::vector<VisibleWidget> Visible(const char* name) { return Service<Interface>().VisibleWidgets(name); }

    // Runs a frame first so that a widget just opened is there to be found, and presses and
    // releases in different frames. The index picks among visible widgets of one name; if there
    // are too few, at() throws and the test fails.
    void Tap(const char* name, std::size_t index = 0) {
        RunFrames();
        Service<Input>().FingerDown(0, Visible(name).at(index).rect.Centre());
        RunFrames();
        Service<Input>().FingerUp(0);
        RunFrames(2);
    }
};

TEST_F(TestAds, EachButtonOfAPageEndsTheAdItsOwnWay) {
    // Both -1 and 0 mean no wait: the shows below are asked for without any time being run.
    StartWith(R"({"RewardedLoadDurationInSeconds": -1, "InterstitialLoadDurationInSeconds": 0})");
    const struct {
        bool rewarded;
        const char* button;
        Lines heard;
    } cases[] = {
        {true, "grant-reward-button", {"video shown", "video closed", "Place : Reward : 1"}},
        {true, "close-button", {"video shown", "video closed"}},
        {true, "fail-to-show-button", {"video shown", "video failed", "video closed"}},
        {false, "close-button", {"interstitial shown", "interstitial closed"}},
        {false, "fail-to-show-button", {"interstitial shown", "interstitial failed"}},
    };
    for (const auto& [rewarded, button, heard] : cases) {
        rewarded ? Bridge().ShowRewardedVideoAd("Place") : Bridge().ShowInterstitial("Place");
        EXPECT_TRUE(runtime->IsCovered());
        RunFrames();
        EXPECT_EQ(Visible("placement-name-field").at(0).text, "Place");
        Tap(button);
        EXPECT_EQ(TakeHeard(), heard);
        EXPECT_FALSE(runtime->IsCovered());
        EXPECT_THAT(Visible("page"), IsEmpty());
    }
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(TestAds, TheBannerKeepsClearOfNotchesAndTheGameKeepsClearOfIt) {
    // The rects below show the effect: at the bottom the banner starts at y 20, above the lower
    // margin. At the top it spans 805 to 880 and stays under the upper margin of 80. So y counts
    // upwards.
    Service<Screen>().unsafeMargins = {0, 20, 0, 80};
    StartWith("{}");
    Bridge().LoadBanner(TavrinCorvel::BannerPosition::BOTTOM);
    RunSeconds(2.1);
    IBannerAds& unit = TavrinCorvel::Ads()->Banner();
    // A loaded banner that has not been shown has an empty rect.
    EXPECT_EQ(unit.GetAdRect(), Tavrin::RectInt());

    unit.ShowAd();
    EXPECT_EQ(unit.GetAdRect(), (Tavrin::RectInt{30, 20, 480, 75}));
    EXPECT_EQ(Service<Interface>().BottomInset(), 75);
    Tap("banner");
    EXPECT_THAT(TakeEvents(), Contains("banner_ad_clicked"));

    unit.AdStyle().SetPosition(BannerPosition::Top);
    EXPECT_EQ(unit.GetAdRect(), (Tavrin::RectInt{30, 805, 480, 75}));
    // Only a banner at the bottom pushes the interface up, so moving it to the top gives the 75
    // back.
    EXPECT_EQ(Service<Interface>().BottomInset(), 0);

    unit.LoadAd(std::nullopt);
    RunSeconds(2.1);
    EXPECT_THAT(Visible("banner"), ::testing::SizeIs(1)) << "One banner is loaded already";
    unit.DestroyAd();
    // The new banner loads but must stay out of sight until ShowAd() is called for it.
    unit.LoadAd(std::nullopt);
    RunSeconds(2.1);
    EXPECT_THAT(Visible("banner"), IsEmpty());
}

TEST_F(TestAds, PromptsStackAndCanBeSkippedStretchedAndCancelled) {
    StartWith(R"({"ShowAdPrompts": true})");
    // Index 1 is the second prompt, the interstitial's. Its load is stretched twice, which is why
    // it is still running three seconds after the skip further down.
    Tap("add-time-button", 1);
    Tap("add-time-button", 1);
    const Rect second = Visible("ad-load-header").at(1).rect;
    EXPECT_EQ(Visible("ad-load-header").at(0).text, "Rewarded loading");

    // Skipping ends the rewarded load at once with an ad. The remaining prompt becomes the first
    // in the list but must not move on screen.
    Tap("skip-button", 0);
    EXPECT_TRUE(Bridge().IsHighValueRewardedVideoAdAvailable());
    EXPECT_EQ(Visible("ad-load-header").at(0).rect, second);
    RunSeconds(3);
    EXPECT_FALSE(Bridge().IsInterstitialAvailable());
    RunSeconds(0.5);
    EXPECT_TRUE(Bridge().IsInterstitialAvailable());
    // The container leaves the scene together with its last prompt.
    EXPECT_EQ(FindInScene<LoadAdPromptContainer>(), nullptr);

    Bridge().LoadBanner(TavrinCorvel::BannerPosition::BOTTOM);
    // Cancelling fails the load. Another attempt follows without a new request and succeeds within
    // the three seconds.
    Tap("cancel-button");
    RunSeconds(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("banner failed", "banner loaded"));
}

}  // namespace
}  // namespace Testing
