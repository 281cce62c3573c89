/*
 * Drives ads from request to close and checks what is reported about them: analytics events,
 * attributions, revenue and the record of an open ad in the key-value store. A test seeds the
 * store or the plugin, calls Start(), asks the bridge for a show, and then raises the plugin's
 * signals itself or has PlayVideo and PlayInterstitial do it. TakeEvents() hands over the events
 * since it was last called, while labelOf and dataOf give an event's details by its name. What
 * must be there at launch, such as a record left by a killed run, therefore has to be stored
 * before Start().
 */
#include "engine/scene/scene.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/ads/ads_fixture.hpp"
#include "sdk/ads/lifecycle/one_scene_object.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Testing {
namespace {

using TavrinCorvel::Analytics;

// A show writes its record under this key and the end of that ad removes it, so a record found at
// launch means that the last run ended during an ad.
constexpr const char* kOpenAdKey = "com.zizudarovaz.analytics.app_killed_key";

class AdReports : public AdsTest {
protected:
    /// The events of one whole video, without those of the next one's load.
    Lines WatchVideo(Text placement, bool rewarded = true) {
        // Drops what earlier steps left behind, so that the result can be compared as a complete
        // list.
        TakeEvents();
        Bridge().ShowRewardedVideoAd(placement);
        PlayVideo("rv-high", placement, rewarded);
        Lines events = TakeEvents();
        std::erase_if(events, [](Text name) { return name.starts_with("load_"); });
        return events;
    }
};

TEST_F(AdReports, VideosAreCountedAndFirstOnesMarked) {
    // Stored before Start(), this makes Glove a placement whose video was taken in an earlier run;
    // its video below is then a first of the session but not a first ever.
    Store().SetInt("com.zizudarovaz.tavrincorvel.rewarded_ad_first_time_taken_ever_Glove", 1);
    Start();
    // The level is where the 7 comes from, both at the end of the label "Rewarded:Taken:Chest:7"
    // and in "level_id".
    Analytics::LevelStarted(7);
    // Emptied here so that the check after the unrewarded video sees that video's attributions
    // alone.
    TakeAttributions();
    // Without a reward the ad is opened, timed and closed, but nothing is taken or counted, so the
    // next Chest video is still the first.
    EXPECT_THAT(WatchVideo("Chest", false), ElementsAre("user_tries_to_show_an_ad", "ad_provider_show_request",
                                                        "rewarded_ad_opened", "ad_duration", "rewarded_ad_closed"));
    EXPECT_THAT(TakeAttributions(), IsEmpty());

    EXPECT_THAT(WatchVideo("Chest"),
                ElementsAre("user_tries_to_show_an_ad", "ad_provider_show_request", "rewarded_ad_opened",
                            "rewarded_ad_first_taken_session", "rewarded_ad_first_taken_ever", "rewarded_ad_taken",
                            "count_rv-is_watched", "ad_duration", "rewarded_ad_closed"));
    EXPECT_THAT(TakeAttributions(), IsSupersetOf({"rv_watched", "count_rv-is_watched"}));
    EXPECT_EQ(labelOf["rewarded_ad_taken"], "Rewarded:Taken:Chest:7");
    EXPECT_EQ(labelOf["rewarded_ad_first_taken_ever"], "Rewarded:FirstWatched:Chest");
    EXPECT_EQ(dataOf["rewarded_ad_taken"], R"({"placement_name":"Chest","ad_type":"rewarded_video",)"
                                           R"("impression_id":null,"level_id":7,"rewarded_ad_name":"Chest"})");

    // The second rewarded video reaches the count of two. Chest has already had both of its first
    // marks, so no event name may contain "first".
    EXPECT_THAT(WatchVideo("Chest"), AllOf(Contains("count_2rv_watched"), Each(Not(HasSubstr("first")))));
    // First marks go by placement while the count runs over all placements: this is Glove's first
    // of the session, yet the third rewarded video, so the mark for two does not come again.
    EXPECT_THAT(WatchVideo("Glove"),
                AllOf(Contains("rewarded_ad_first_taken_session"), Not(Contains("rewarded_ad_first_taken_ever")),
                      Not(Contains("count_2rv_watched"))));
    // A video with no placement name is counted as taken but gets no first marks, since there is
    // no placement to hold them against.
    EXPECT_THAT(WatchVideo(""), AllOf(Contains("rewarded_ad_taken"), Each(Not(HasSubstr("first")))));
    // Five videos were played and the first gave no reward, which leaves 4: Chest twice, Glove,
    // and the one without a name.
    EXPECT_EQ(Analytics::RewardedAdsWatched(), 4);
}

TEST_F(AdReports, InterstitialsHaveCountsOfTheirOwn) {
    Start();
    // A rewarded video goes first so that a count shared by both formats would show: the first
    // interstitial would then already be the second ad.
    WatchVideo("Chest");
    for (const bool second : {false, true}) {
        Bridge().ShowInterstitial("Next");
        PlayInterstitial("Next");
        const Lines events = TakeEvents();
        EXPECT_THAT(events, IsSupersetOf({"interstitial_ad_show_succeeded", "interstitial_ad_closed"}));
        EXPECT_EQ(std::ranges::count(events, "interstitial_ad_first_watched_ever"), second ? 0 : 1);
        EXPECT_EQ(std::ranges::count(events, "count_2is_watched"), second ? 1 : 0);
    }
    EXPECT_EQ(Analytics::InterstitialAdsWatched(), 2);
    // Attributions were not taken during the rounds, so this one list holds those of both
    // interstitials.
    EXPECT_THAT(TakeAttributions(), IsSupersetOf({"is_watched", "count_2is_watched"}));
}

TEST_F(AdReports, AnAdIsTimedThoughItPausesTheGameAndIsNoPartOfThePlayTime) {
    // Quarter seconds are exact in binary, so the sums below can be compared as text: 18 frames
    // make 4.5 seconds and 2 frames make 0.5.
    frameSeconds = 0.25;
    Start();
    // Set as b and then a, while the custom data below is expected to list a before b.
    Analytics::SetUserProperty("b", "2");
    Analytics::SetUserProperty("a", "1");
    const MediatedAd ad{.adUnitId = "is", .networkName = "Net"};
    const double playedBefore = Time::Now(TimeBase::Real);

    Bridge().ShowInterstitial("Next");
    // Covering the game before the ad reports itself displayed puts all 18 frames inside the
    // pause; a duration taken from play time would miss them.
    runtime->Cover(listener);
    interstitial.displayed.Raise(ad);
    RunFrames(18);
    interstitial.clicked.Raise(ad);
    // The click has been raised by now, yet the stored record still says false. The click shows up
    // in the ad_duration event after the close.
    EXPECT_THAT(Store().GetString(kOpenAdKey),
                StartsWith(R"({"AdType":4,"PlacementId":"is","WasClicked":false,"Timestamp":"20)"));
    runtime->Uncover(listener);
    interstitial.hidden.Raise(ad);
    EXPECT_THAT(dataOf["ad_duration"],
                HasSubstr(R"("ad_type":"is","ad_unit":"is","duration":4.5,"was_clicked":true,"network_name":"Net")"));
    EXPECT_FALSE(Store().HasKey(kOpenAdKey));

    // Half a second of play between the ads. The total expected below is playedBefore + 0.5, so
    // the 4.5 seconds under the ad must not have been added.
    RunFrames(2);
    Bridge().ShowInterstitial("Next");
    EXPECT_THAT(plugin.settings["is.data"],
                AllOf(StartsWith(R"({"placement":"Next","impression_id":null,"varixid":null,)"),
                      HasSubstr(fmt::format(R"("total_playtime":{})", playedBefore + 0.5)),
                      testing::EndsWith(R"("level":0,"app_version":"1.0.0","a":"1","b":"2"})")));
    // This ad closes without ever being displayed. Its duration must be 0.0 and its click false,
    // which proves that nothing of the previous ad's 4.5 seconds and click is carried over.
    interstitial.hidden.Raise(ad);
    EXPECT_THAT(dataOf["ad_duration"], HasSubstr(R"("duration":0.0,"was_clicked":false)"));
}

TEST_F(AdReports, ALoadIsReportedWithWhatEachNetworkAnswered) {
    frameSeconds = 0.25;
    // Keeps the interstitial's load pending from Start() on, so that the test can fail it a second
    // later with a waterfall of its own.
    plugin.unanswered = {"is"};
    Start();
    RunSeconds(1);
    // loadTimes.back() is the last load the plugin was asked for, whichever unit it was for. The
    // difference in seconds becomes the whole milliseconds that the event should carry.
    const auto elapsed = ToInt((Time::Now(TimeBase::Real) - plugin.loadTimes.back()) * 1000);
    // The second response is empty on purpose: it must still take its place in "networks", with
    // "null" for its name and state, 0 for its latency and an empty error.
    const MediatedWaterfall waterfall{
        "Main", "Control", 90, {NetworkResponse{"Net", NetworkLoadState::FailedToLoad, 40, "Busy"}, std::nullopt}};
    interstitial.loadFailed.Raise("is", {204, "No fill", waterfall});
    EXPECT_THAT(dataOf["load_failed"],
                HasSubstr(fmt::format(R"("load_time_ms":{},)", elapsed) +
                          R"("wf_name":"Main","wf_test":"Control","wf_latency_ms":90,"networks":[)"
                          R"({"name":"Net","ad_load_state":"FailedToLoad","latency_ms":40,"error":"Busy"},)"
                          R"({"name":"null","ad_load_state":"null","latency_ms":0,"error":""}],)"
                          R"("wf_error_code":204,"wf_error_message":"No fill")"));

    // This failure has neither a load that was asked for nor a waterfall. The load time is then 0
    // and the waterfall's fields take their defaults, including the error: 204 and "No fill" come
    // out as 0 and "null".
    interstitial.loadFailed.Raise("never-asked", {204, "No fill"});
    EXPECT_THAT(dataOf["load_failed"],
                HasSubstr(R"("load_time_ms":0,"wf_name":"null","wf_test":"null","wf_latency_ms":0,"networks":[],)"
                          R"("wf_error_code":0,"wf_error_message":"null")"));
}

TEST_F(AdReports, RevenueThatThePluginDoesNotKnowIsZero) {
    Start();
    // A revenue of -1 means unknown, within a small tolerance: -1.00005 is reported as 0 with
    // precision "error", while -1.0002 lies far enough off to pass through unchanged, as 0.02
    // does.
    for (const auto& [reported, expected, precision] :
         {std::tuple(0.02, 0.02, "exact"), std::tuple(-1.00005, 0.0, "error"), std::tuple(-1.0002, -1.0002, "exact")}) {
        video.revenuePaid.Raise({"rv", "Chest", "Net", reported, "exact"});
        RunFrames();
        // Has to be fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(revenues.empty());
        EXPECT_EQ(revenues.back().revenue, expected);
        EXPECT_EQ(revenues.back().precision, precision);
        EXPECT_EQ(revenues.back().adType, "rewarded_video");
        EXPECT_EQ(revenues.back().adPlacamentName, "Chest");
    }
}

TEST_F(AdReports, AnAdThatWasOpenAtAKillIsReportedOnceInItsOwnFormat) {
    // The timestamp has seven decimals and the event is expected with three, so .1234567 becomes
    // .123.
    Store().SetString(
        kOpenAdKey, R"({"AdType":4,"PlacementId":"is","WasClicked":false,"Timestamp":"2026-01-01T10:00:00.1234567Z"})");
    Start();
    EXPECT_EQ(std::ranges::count(TakeEvents(), "app_killed_during_ad"), 1);
    EXPECT_THAT(dataOf["app_killed_during_ad"],
                HasSubstr(R"("ad_type":"is","ad_unit":"is","ad_open_timestamp":"2026-01-01T10:00:00.123Z")"));

    // The record is the latest ad's, and another ad's end leaves it alone.
    Bridge().ShowInterstitial("Next");
    // Opening the video overwrites the interstitial's record. When the interstitial then closes,
    // the record names another unit and has to stay.
    Bridge().ShowRewardedVideoAd("Chest");
    PlayInterstitial("Next");
    EXPECT_THAT(Store().GetString(kOpenAdKey), HasSubstr("rv-high"));
    // A failed display ends an ad as well as a close does, so it also clears the record.
    video.displayFailed.Raise({.adUnitId = "rv-high"}, {});
    EXPECT_FALSE(Store().HasKey(kOpenAdKey));
}

TEST_F(AdReports, ADamagedRecordIsLoggedAndReplacedByTheNextShow) {
    // Valid JSON, but "soon" is no time. The launch has to log an error and go on without
    // reporting a killed ad.
    Store().SetString(kOpenAdKey, R"({"AdType":4,"PlacementId":"is","Timestamp":"soon"})");
    Start();
    EXPECT_THAT(TakeEvents(), Not(Contains("app_killed_during_ad")));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    // The show writes a good record over the damaged one, and its close then removes it.
    WatchVideo("Chest");
    EXPECT_FALSE(Store().HasKey(kOpenAdKey));
}

struct Lighthouse : OneSceneObject<Lighthouse> {};

TEST_F(AdReports, ASecondSingleInstanceDestroysItselfAndNoneIsMadeWhileQuitting) {
    Start();
    // No Lighthouse has been added to the scene, so the first call to Instance() makes one.
    const Lighthouse* first = Lighthouse::Instance();
    // The Ref turns false once its object is destroyed, which is how the test sees that the second
    // one is gone.
    const Ref<Lighthouse> second = AddObject("Root").AddChild("Child").Add<Lighthouse>();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lighthouse already exists. Destroying \"/Root/Child\"")));
    EXPECT_FALSE(second);
    EXPECT_EQ(Lighthouse::Instance(), first);
    // A call after this point must return null and not make a new object in a scene that is being
    // torn down.
    runtime->Quit();
    EXPECT_EQ(Lighthouse::Instance(), nullptr);
}

}  // namespace
}  // namespace Testing
