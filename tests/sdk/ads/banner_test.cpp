/*
 * Drives the banner through load, show, hide and destroy, and checks both the calls that reach the
 * plug-in and what the game hears. Requests may come before the banner can serve them, so most
 * cases leave the plug-in silent, unfilled or offline first and change that later. Time passes
 * only while frames run, which lets a test place a request exactly before or after a delay.
 */
#include "engine/core/network.hpp"
#include "sdk/ads/ads_fixture.hpp"
#include "sdk/services/identity/segmentation_identifiers.hpp"

namespace Testing {
namespace {

class BannerAds : public AdsTest {
protected:
    // Throws away the "start" call and the full-screen loads of start-up, so that a test's lists
    // begin with the banner's own. Game events and analytics names are not drained.
    void StartQuietly(const std::string& catalog = "{}") {
        Start(catalog);
        TakeCalls();
        TakeLoads();
    }

    static IBannerAds& Unit() { return TavrinCorvel::Ads()->Banner(); }
};

TEST_F(BannerAds, AShowThatComesEarlyIsGrantedLaterAndThenHidesAtTheFirstRequest) {
    plugin.unanswered = {"bn"};
    plugin.bannerLayout = {19, 590, 321, 50};
    StartQuietly();
    Bridge().LoadBanner(TavrinCorvel::BannerPosition::BOTTOM);
    Bridge().ShowBanner();
    RunSeconds(2);
    // The show is only remembered so far: without a loaded banner the game must not reserve any
    // room for it.
    EXPECT_EQ(Bridge().GetBannerHeight(), 0);

    plugin.Fill(AdType::Banner, "bn");
    RunSeconds(1.1);
    EXPECT_THAT(TakeHeard(), ElementsAre("banner loaded"));
    // The size fits a scale of 1.5 with halves rounded to the even number: 19 gives 28.5 and so
    // 28, 321 gives 481.5 and so 482, and 50 gives 75.
    EXPECT_EQ(Unit().GetAdRect(), (Tavrin::RectInt{28, 0, 482, 75}));
    EXPECT_EQ(plugin.settings["bn.adaptive_banner"], "true");
    EXPECT_EQ(plugin.settings["bn.position"], "7");
    Bridge().SetBannerPosition(TavrinCorvel::BannerPosition::TOP);
    EXPECT_EQ(plugin.settings["bn.position"], "1");

    Bridge().HideBanner();
    EXPECT_EQ(Bridge().GetBannerHeight(), 0);
    Bridge().DestroyBanner();
    // A single show, made once the fill arrived, although the request came two seconds before it.
    EXPECT_THAT(TakeCalls(), ElementsAre("show bn", "hide bn", "destroy bn"));
}

TEST_F(BannerAds, APolicyHoldsTheShowBackAndHidingCallsItOff) {
    StartQuietly(R"({"sdk-ad-policies": {"UseAdPolicies": true, "BannerAdPolicies": {"ShowOnboardingBootDelay": 9}}})");
    Unit().LoadAd("Menu");
    Unit().ShowAd();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Banner will be shown automatically")));
    RunSeconds(3);
    Unit().HideAd();
    // 3 + 10 seconds is well past the delay of 9, so a show that was still pending would have
    // reached the plug-in by now. For the same reason the next ShowAd goes through at once.
    RunSeconds(10);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    Unit().ShowAd();
    EXPECT_THAT(TakeCalls(), ElementsAre("show bn"));
}

TEST_F(BannerAds, AFailedLoadLeavesNothingInTheWayOfTheNextAttempt) {
    plugin.unfilled = {"bn"};
    StartQuietly();
    Unit().LoadAd(std::nullopt);
    EXPECT_THAT(TakeCalls(), ElementsAre("destroy bn"));

    // Has to change before the retry falls due, about half a second after the failure; the second
    // load then finds a fill.
    plugin.unfilled = {};
    RunSeconds(0.6);
    EXPECT_THAT(TakeLoads(), ElementsAre("bn", "bn"));
    EXPECT_THAT(TakeHeard(), ElementsAre("banner failed", "banner loaded"));
    EXPECT_EQ(labelOf["banner_ad_load_failed"], "Banners:LoadFailed");
}

TEST_F(BannerAds, ALoadAskedForDuringAnotherOrAfterItIsThatOne) {
    plugin.unanswered = {"bn"};
    StartQuietly();
    Unit().LoadAd(std::nullopt);
    // Affects later loads only. The first one stays unanswered, the second LoadAd joins it, and it
    // takes the 60 s time-out to end it. The retry then fills and grants the waiting show, which
    // makes two loads in all; the LoadAd after that finds the banner loaded and adds none.
    plugin.unanswered = {};
    Unit().LoadAd(std::nullopt);
    Unit().ShowAd();
    RunSeconds(70);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("got no answer within 60 s")));
    Unit().LoadAd(std::nullopt);
    RunSeconds(1);
    EXPECT_THAT(TakeLoads(), ElementsAre("bn", "bn"));
    EXPECT_THAT(TakeCalls(), ElementsAre("destroy bn", "show bn"));
}

TEST_F(BannerAds, LoadsAskedForOfflineBecomeOneLoadOnceTheSdkHasStarted) {
    // Must come before Start, which looks at the network to decide whether to wait for
    // initialisation.
    Service<Network>().forced = false;
    Start();
    for (int level = 0; level < 6; ++level) Bridge().LoadBanner(TavrinCorvel::BannerPosition::BOTTOM);
    RunSeconds(3);
    Service<Network>().forced = true;
    ASSERT_TRUE(RunUntil([] { return Bridge().IsInitialized(); }));
    RunSeconds(1);
    // Start-up loads the full-screen units as well, so the list is searched for the banner instead
    // of compared whole.
    EXPECT_THAT(TakeLoads(), Contains("bn").Times(1));
    EXPECT_THAT(TakeHeard(), ElementsAre("banner loaded"));
    EXPECT_THAT(TakeEvents(), Not(Contains("banner_ad_load_failed")));
    Bridge().ShowBanner();
    EXPECT_THAT(TakeCalls(), Contains("show bn"));
}

TEST_F(BannerAds, ItReportsClicksAndRevenueAndKeepsItsCustomDataFresh) {
    StartQuietly();
    Unit().LoadAd("Menu");
    banner.clicked.Raise({.adUnitId = "bn"});
    banner.revenuePaid.Raise({.adUnitId = "bn", .revenue = 0.25});
    RunFrames();
    // The raised callback carries no placement; "Menu" is the one given to LoadAd.
    EXPECT_THAT(dataOf["banner_ad_clicked"], HasSubstr(R"("placement_name":"Menu")"));
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].adType, "banner");

    auto& segmentation = TavrinCorvel::SegmentationIdentifiers::Instance();
    segmentation.playerSegmentsId = "0110";
    segmentation.InvokeIdentifiersChanged();
    // Rewritten by the change of identifiers alone, with no new load. Values that are not set are
    // sent as null.
    EXPECT_EQ(plugin.settings["bn.data"],
              R"({"placement":"Menu","impression_id":null,"varixid":null,"segment_bit_array":"0110"})");
}

}  // namespace
}  // namespace Testing
