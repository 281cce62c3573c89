/*
 * Exercises the static Analytics interface end to end, with recording plug-ins in the place of
 * real analytics and attribution services. Tests raise events or application changes, run
 * simulated frames or seconds, then compare the lines of text that the recorders gathered since
 * they were last emptied. Restart begins a new application over the same stored data, which shows
 * what the database file and the key-value store remember. Saves run on workers, which is why
 * several tests wait for the workers to be idle before they touch the database file or restart.
 */
#include "sdk/services/analytics/analytics.hpp"

#include <cmath>
#include <cstring>
#include <numeric>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/async/workers.hpp"
#include "engine/core/network.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/services/analytics/analytics_database.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "sdk/services/analytics/analytics_helper.hpp"
#include "sdk/services/analytics/bridge_services.hpp"
#include "sdk/services/analytics/event_sampler.hpp"
#include "sdk/services/analytics/standard_events.hpp"
#include "sdk/services/attribution/attribution_event_counter.hpp"
#include "sdk/services/foundation_fixture.hpp"
#include "support/not_a_file.hpp"

namespace Testing {
namespace {

using namespace Engine;
using namespace TavrinCorvel;
using Counter = AttributionEventCounter;
using Lines = std::vector<std::string>;

// Derives from the interface itself, so a concrete recorder needs no more than a TrackEvent that
// forwards to Record. Record is not part of the interface; it brings both kinds of event to one
// form.
template <class Interface>
struct Recorder : Interface {
    void Initialize(std::function<void()>) override {}
    // An event without data becomes its bare name, any other its name, a space and compact JSON,
    // as in level_started {"level_id":12}. Tests compare these lines literally, so the order of
    // the JSON members matters too.
    void Record(const std::string& name, const EventData& data) {
        EXPECT_TRUE(IsMainThread());
        lines.push_back(data.IsEmpty() ? name : name + " " + data.ToJson().dump());
    }
    // Leaves the list empty, so an assertion sees just what arrived since the previous Take.
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
};

struct AnalyticsRecorder : Recorder<IAnalytics> {
    void TrackEvent(const AnalyticsEvent& event) override { Record(event.EventName(), event.GetData()); }
};

struct AttributionRecorder : Recorder<IAttribution> {
    void TrackEvent(const std::string& name, const EventData& parameters) override { Record(name, parameters); }
};

class AnalyticsTest : public FoundationTest {
protected:
    // The factories hand out the fixture's own recorders, so events still reach the same two
    // objects after a Restart.
    AnalyticsTest() {
        Tavrin::ReflectionUtility::Register<AnalyticsRecorder, IAnalytics>(plugIns, [this] { return analytics; });
        Tavrin::ReflectionUtility::Register<AttributionRecorder, IAttribution>(plugIns, [this] { return attribution; });
        frameSeconds = 0.25;
    }

    std::filesystem::path DatabaseFile() const {
        return dataDirectory.Path() / "Tavrin" / AnalyticsDatabase::kFilePath;
    }

    std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
    std::shared_ptr<AttributionRecorder> attribution = std::make_shared<AttributionRecorder>();
    // Declared after the recorders and so destroyed before them: the registrations, whose
    // factories capture this, end while the recorders still exist.
    Owner plugIns;
};

TEST(AnalyticsFormats, NamesAndAmounts) {
    // A run of capitals is one word up to the capital that starts the next, so HTTPRequest splits
    // before Request. A capital after a digit starts no word, hence key1name.
    for (const auto& [name, expected] :
         {std::pair("WfLatencyMs", "wf_latency_ms"), std::pair("AverageFPS", "average_fps"),
          std::pair("HTTPRequest", "http_request"), std::pair("Key1Name", "key1name")}) {
        EXPECT_EQ(Tracked::ToUnderscoreCase(name), expected);
    }
    // Amounts are written without exponent or rounding noise: 0.1 + 0.2 is 0.30000000000000004 as
    // a double but reads 0.3. A value too small for the format becomes 0, and one too large is
    // clamped, here to -(2^96 - 1).
    for (const auto& [revenue, expected] :
         {std::pair(0.1 + 0.2, "0.3"), std::pair(1.5e-7, "0.00000015"), std::pair(100.0, "100"), std::pair(1e-40, "0"),
          std::pair(-1e300, "-79228162514264337593543950335")}) {
        EXPECT_EQ(RevenueText(revenue), expected);
    }
    // The expected value is the part below a whole second: 7750 gives 750 and 1000 gives 0.
    for (const auto& [duration, expected] :
         {std::pair(1234, 234), std::pair(999, 999), std::pair(1000, 0), std::pair(0, 0), std::pair(7750, 750)}) {
        const Tracked::EngineRequestEvent event("/api/v2/config", "user", std::nullopt,
                                                std::chrono::milliseconds(duration));
        EXPECT_EQ(event.GetData().ToJson()["request_time_milliseconds"], expected) << duration;
    }
}

TEST_F(AnalyticsTest, EventsCarryTheirDataAndReachServicesOnTheMainThread) {
    Analytics::DesignEvent("Shop:Opened");
    // The score is a float, yet must read 0.1 and not 0.10000000149011612, which a plain
    // conversion to double would print.
    Analytics::DesignEvent("Shop:Bought", {.key2 = "rims", .score = 0.1f});
    // The caller's level_id appears among the event's own members, ahead of rewarded_ad_name,
    // while keys, which the event doesn't have, is appended at the end.
    Analytics::RewardedAdSuggested("Chest", {{"level_id", 9}, {"keys", 3}});
    // The thread has ended before the first Take, yet its event is missing there: an event from
    // another thread waits for a frame, while those raised on the main thread arrive at once.
    std::jthread([] { AnalyticsEventTracker::TrackEvent(Tracked::GameLaunched()); }).join();
    EXPECT_THAT(analytics->Take(),
                ElementsAre("Shop:Opened", R"(Shop:Bought {"key2":"rims","score":0.1})",
                            R"(rewarded_ad_suggested {"placement_name":"Chest","ad_type":"rewarded_video",)"
                            R"("impression_id":null,"level_id":9,"rewarded_ad_name":"Chest","keys":3})"));
    RunFrames();
    EXPECT_THAT(analytics->Take(), ElementsAre("game_launched"));
}

TEST_F(AnalyticsTest, ALevelIsFirstCompletedOnceEvenAcrossARestart) {
    Analytics::LevelStarted(12);
    RunSeconds(5);
    // A second start without a completion adds an attempt and restarts the clock, so the first
    // completion reports 2 attempts and 20 seconds, not 25.
    Analytics::LevelStarted(12);
    RunSeconds(20);
    Analytics::LevelCompleted();
    EXPECT_THAT(analytics->Take(),
                ElementsAre(R"(level_started {"level_id":12})", testing::_, R"(level_completed {"level_id":12})",
                            R"(level_first_completion {"level_id":12,"level_duration":20,"attempts":2})"));
    // Level 12 lies past the milestones 5 and 10, so both are sent in the first run. Neither is
    // repeated after the restart.
    EXPECT_THAT(attribution->Take(),
                ElementsAre("Level_achieved_5", "Level_achieved_10", R"(level_completed {"level_id":12})"));

    Restart();
    EXPECT_EQ(Analytics::CurrentLevelId(), 12);
    Analytics::LevelStarted(12);
    Analytics::LevelCompleted();
    EXPECT_THAT(analytics->Take(), ElementsAre(StartsWith("level_started"), StartsWith("level_completed")));
    EXPECT_THAT(attribution->Take(), ElementsAre(StartsWith("level_completed")));
    const LevelAnalytics& level = Analytics::Database().levelHistory.levels.at(12);
    // Three starts and two wins in total leave 1 and 1, so neither field is a lifetime total.
    EXPECT_EQ(std::pair(level.attempts, level.previousWins), std::pair(1, 1));
}

TEST_F(AnalyticsTest, TheDatabaseMigratesItsOldCopyAndOutlivesDamage) {
    Store().SetString(AnalyticsDatabase::kLegacyKey, R"({"CurrentLevelId": 4})");
    EXPECT_EQ(Analytics::CurrentLevelId(), 4);
    // The old copy disappears some time after the first read, not during it. Once it is gone, the
    // next run can have the level from the database file alone.
    ASSERT_TRUE(RunUntil([] { return !Store().HasKey(AnalyticsDatabase::kLegacyKey); }));
    Restart();
    EXPECT_EQ(Analytics::CurrentLevelId(), 4);

    Restart();
    const std::string damaged = R"({"Levels": [{"Lev)";
    // Replaced after the restart and before any call to Analytics, because the database is loaded
    // at its first use.
    Files::Replace(DatabaseFile(), damaged);
    // Loading fails on the cut-off text, which is reported once. Work goes on with a fresh
    // database that is saved as usual, and the damaged text is kept beside it, byte for byte.
    Analytics::LevelStarted(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error error populating object from json")));
    Restart();
    EXPECT_EQ(Analytics::CurrentLevelId(), 2);
    EXPECT_EQ(Files::Read(DatabaseFile().string() + ".damaged"), damaged);
}

/// A database file of the levels `first` to `last`, each with its id as attempts, and `current` the current one.
std::string DatabaseOfLevels(int first, int last, int current) {
    std::vector<std::string> levels;
    for (int id = first; id <= last; ++id)
        levels.push_back(fmt::format(R"({{"LevelId": {}, "Attempts": {}}})", id, id));
    // Doubled braces are fmt's escape for literal ones. Attempts equal to the id let a test tell a
    // record that was kept from one made anew.
    return fmt::format(R"({{"CurrentLevelId": {}, "Levels": [{}], "RewardedAdsWatched": 7}})", current,
                       fmt::join(levels, ", "));
}

TEST_F(AnalyticsTest, TheDatabaseKeepsTheLatestLevelsAndTheCurrentOne) {
    const auto ids = [] {
        std::vector<int> held;
        for (const auto& [id, level] : Analytics::Database().levelHistory.levels) held.push_back(id);
        return held;
    };
    // Both ends are included, so from(1'401, 1'500) has 100 ids.
    const auto from = [](int first, int last) {
        std::vector<int> range(last - first + 1);
        std::iota(range.begin(), range.end(), first);
        return range;
    };
    // As an earlier version left it, a record a level.
    Files::Replace(DatabaseFile(), DatabaseOfLevels(1, 1'500, 1'500));
    Restart();
    // A hundred levels are kept, those with the highest ids. The surplus is dropped silently, as
    // the check for no errors at the end confirms.
    EXPECT_EQ(ids(), from(1'401, 1'500));
    Analytics::LevelStarted(1'500);
    // 1'500 stored attempts plus this start: the record was loaded, not created again.
    EXPECT_EQ(Analytics::Database().levelHistory.levels.at(1'500).attempts, 1'501);
    Analytics::LevelCompleted();
    Analytics::LevelStarted(1'501);
    // Level 1'501 takes a place, so 1'401 has to go.
    EXPECT_EQ(ids(), from(1'402, 1'501));
    EXPECT_EQ(Analytics::RewardedAdsWatched(), 7);
    analytics->Take();

    // The save must have reached the disk, or the next run could load an older state.
    ASSERT_TRUE(Workers::WaitUntilIdle(std::chrono::seconds(30)));
    Restart();
    EXPECT_EQ(ids(), from(1'402, 1'501));
    // Played again, a level that is still held is no first completion.
    Analytics::LevelStarted(1'500);
    Analytics::LevelCompleted();
    EXPECT_THAT(analytics->Take(), ElementsAre(StartsWith("level_started"), StartsWith("level_completed")));

    // The current level stays however old it is.
    ASSERT_TRUE(Workers::WaitUntilIdle(std::chrono::seconds(30)));
    // The current level counts towards the hundred: level 1 and the 99 levels from 52 to 150
    // remain.
    Files::Replace(DatabaseFile(), DatabaseOfLevels(1, 150, 1));
    Restart();
    std::vector<int> kept = from(52, 150);
    kept.insert(kept.begin(), 1);
    EXPECT_EQ(ids(), kept);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AnalyticsTest, TheDatabaseSetsAsideARecordOfAnotherShapeAndLeavesAloneOneThatCantBeRead) {
    const std::string damaged = DatabaseFile().string() + ".damaged";
    // These are well-formed JSON but are refused whole: too many levels, no member of a known name
    // (names are case-sensitive), a wrong type, a fraction or an out-of-range number where an
    // integer belongs, or a level without its id.
    const std::string shapes[] = {DatabaseOfLevels(1, 8'000, 8'000),
                                  R"({"levels": []})",
                                  "{}",
                                  R"({"CurrentLevelId": true})",
                                  R"({"CurrentLevelId": 2.5})",
                                  R"({"RewardedAdsWatched": 1e300})",
                                  R"({"Levels": [{"LevelId": 1.5}]})",
                                  R"({"Levels": [{"Attempts": 1}]})",
                                  R"({"Levels": [{"LevelId": 1, "StartedAt": 1e20}]})"};
    for (const std::string& shape : shapes) {
        // A save still under way from the previous round could overwrite the text placed here.
        ASSERT_TRUE(Workers::WaitUntilIdle(std::chrono::seconds(30)));
        Files::Replace(DatabaseFile(), shape);
        Restart();
        Analytics::LevelStarted(2);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error error populating object from json")))
            << shape.substr(0, 60);
        EXPECT_EQ(Files::Read(damaged), shape);
        // Otherwise the next round could pass on the copy left by this one.
        std::filesystem::remove(damaged);
    }

    ASSERT_TRUE(Workers::WaitUntilIdle(std::chrono::seconds(30)));
    std::filesystem::remove(DatabaseFile());
    for (const NotAFile::Kind kind : NotAFile::kKinds) {
        // Put in place before the restart, so the load meets something that isn't a regular file.
        // That isn't treated as damage: it is reported once, nothing is set aside, and the changes
        // below must not be saved over it.
        const NotAFile inTheWay(DatabaseFile(), kind);
        Restart();
        Analytics::LevelStarted(2);
        Analytics::SetUserProperty("team", "red");
        RunSeconds(1);
        ASSERT_TRUE(Workers::WaitUntilIdle(std::chrono::seconds(30)));
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error reading from file"))) << NotAFile::Name(kind);
        EXPECT_TRUE(inTheWay.IsIntact()) << NotAFile::Name(kind);
        EXPECT_FALSE(std::filesystem::exists(damaged)) << NotAFile::Name(kind);
    }
}

TEST_F(AnalyticsTest, ADatabaseSaveThatFailsSaysWhyOnceUntilOneSucceeds) {
    const std::filesystem::path obstacle = DatabaseFile().string() + ".tmp";
    // A save writes to the .tmp path first. A directory there makes the opening fail with EISDIR,
    // and its content keeps a plain remove from clearing it away.
    std::filesystem::create_directories(obstacle / "inside");
    // Two changes give two occasions to save, but one error is expected.
    for (int level : {2, 3}) Analytics::LevelStarted(level);
    RunSeconds(1);
    ASSERT_TRUE(Workers::WaitUntilIdle(std::chrono::seconds(30)));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(StartsWith("Error saving AnalyticsDatabase"), HasSubstr(std::strerror(EISDIR)))));
    std::filesystem::remove_all(obstacle);
    Analytics::LevelStarted(4);
    RunSeconds(1);
    ASSERT_TRUE(Workers::WaitUntilIdle(std::chrono::seconds(30)));
    EXPECT_THAT(Files::Read(DatabaseFile()), HasSubstr(R"("CurrentLevelId":4)"));
}

TEST_F(AnalyticsTest, UserPropertiesKeepToTheirLimits) {
    // Fills all 25 places. The names refused below therefore also show that the limit on the count
    // is checked last, since 1st and ga_id are refused for their own reasons.
    for (int i = 0; i < 25; ++i) Analytics::SetUserProperty(fmt::format("p{}", i), "v");
    const std::tuple<std::string, std::string, const char*> refused[] = {
        {"", "v", "null or empty"},
        {std::string(25, 'n'), "v", "more than 24 characters"},
        {"p0", std::string(37, 'v'), "more than 36 characters"},
        {"ga_id", "v", "The prefix of property ga_id is reserved"},
        {"1st", "v", "must match regex"},
        {"extra", "v", "up to 25 properties"},
    };
    for (const auto& [name, value, reason] : refused) {
        Analytics::SetUserProperty(name, value);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
    }
    // A full set still takes a new value for a name it holds. A null value removes the property,
    // which leaves 24.
    Analytics::SetUserProperty("p0", "changed");
    Analytics::SetUserProperty("p1", std::nullopt);
    Restart();
    EXPECT_EQ(Analytics::GetUserProperties().size(), 24);
    EXPECT_EQ(Analytics::GetUserProperties().at("p0"), "changed");
}

TEST_F(AnalyticsTest, SamplingFollowsTheFirstValidPatternAndSparesListeners) {
    // An override without an event is skipped silently, and the malformed pattern with one error
    // for three events. Shop:Secret meets Secret before ^Shop and is discarded; Garage:Shop fails
    // the anchor and falls to the default of 0.
    StartConfig(R"({"sdk-analytics-sampling": {"default": 0, "override": [{"sampling": 0},
        {"event": "(", "sampling": 0}, {"event": "Secret", "sampling": 0}, {"event": "^Shop", "sampling": 1}]}})");
    Owner listener;
    int heard = 0;
    AnalyticsEventTracker::EventTracked.Connect(listener, [&](const AnalyticsEvent&) { ++heard; });
    for (const char* name : {"Shop:Opened", "Shop:Secret", "Garage:Shop"}) Analytics::DesignEvent(name);
    EXPECT_THAT(analytics->Take(), ElementsAre("Shop:Opened"));
    // Listeners hear discarded events too.
    EXPECT_EQ(heard, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Skipping the sampling pattern '('")));

    int reporting = 0;
    for (int install = 0; install < 1000; ++install) {
        // The sampler decides by the install's id, so a rate of 0.3 should let about 300 of 1000
        // installs report. The tolerance of 50 is over three standard deviations, each about 14.5.
        reporting += !EventSampler(std::to_string(install)).IsEventDiscarded("event", {.defaultSampling = 0.3f});
    }
    EXPECT_NEAR(reporting, 300, 50);
}

TEST_F(AnalyticsTest, ASessionEndsAfterMoreThanTenMinutesAway) {
    auto& helper = Service<Tracked::AnalyticsHelper>();
    const auto stayAway = [&](int seconds) {
        helper.OnApplicationPause(true);
        RunSeconds(seconds);
        helper.OnApplicationPause(false);
        return analytics->Take();
    };
    helper.Start();
    EXPECT_THAT(analytics->Take(),
                ElementsAre("game_launched", R"(session_started {"session_number":1,"offline_time":0.0})",
                            StartsWith("tavrin_corvel_initialized"), StartsWith("audio_mute_status")));
    RunSeconds(10);
    // Exactly ten minutes away still continues the session.
    EXPECT_THAT(stayAway(600), IsEmpty());
    Service<Network>().forced = false;
    RunSeconds(30);
    // The time away is given in minutes, 630 / 60 = 10.5. The session length holds the 30 seconds
    // since the last return, while the gameplay total below adds both stretches, 10 + 30 = 40.
    EXPECT_THAT(stayAway(630), ElementsAre(R"(network_reachability {"reachability":"not_reachable"})",
                                           R"(session_played {"session_number":1,"session_length":30})",
                                           R"(session_started {"session_number":2,"offline_time":10.5})"));
    Analytics::MainMenuLoaded();
    EXPECT_THAT(analytics->Take(), ElementsAre(R"(main_menu_loaded {"total_gameplay_seconds":40})"));

    Store().SetInt("com.zizudarovaz.tavrincorvel.session_number", 99);
    // With 99 stored as the session number, the end of the session is still reported but no start
    // follows.
    EXPECT_THAT(stayAway(630), ElementsAre(StartsWith("session_played")));
}

TEST_F(AnalyticsTest, MilestonesAreSentOnceEach) {
    // Counters are stored as fields between bars. The second, read as 1 despite its space and
    // sign, becomes 3 after two increments, and fields absent from the text count as 0.
    Store().SetString(Counter::kDataStorageKey, "x| +1 ");
    Store().SetString(Counter::kInstallDateStorageKey, "2025-12-24");
    Counter::Initialize();
    Counter::IncrementValue(Counter::EventType::RvWatched);
    Counter::IncrementValue(Counter::EventType::RvWatched);
    // Retention follows from the install date and can't be incremented by hand.
    EXPECT_THROW(Counter::IncrementValue(Counter::EventType::Retention), std::invalid_argument);
    RunSeconds(6 * 60 + 1);
    EXPECT_THAT(attribution->Take(),
                ElementsAre("Retention_D1", "Retention_D3", "Retention_D7", "RV_watched_2", "Session_time_5"));
    EXPECT_THAT(Store().GetString(Counter::kDataStorageKey), testing::EndsWith("|3|0|6|0"));

    Restart();
    Counter::Initialize();
    // Session_time_5 would be sent again if the counters had not survived the restart.
    RunSeconds(10 * 60 + 1);
    EXPECT_THAT(attribution->Take(), ElementsAre("Session_time_10"));
}

TEST_F(AnalyticsTest, AdViewsAreGatheredToTheirCadenceEvenALoweredOne) {
    StartConfig(R"({"sdk-attribution-ad-view": {"banner": {"Enabled": true, "Cadence": 2, "RevenueThreshold": 0.25},
                                               "interstitial": {"Enabled": true, "RevenueThreshold": 1}}})");
    const auto earn = [](const char* type, double revenue, const char* currency = "EUR") {
        Analytics::TrackAdRevenue({.currency = currency, .revenue = revenue, .adType = type});
    };
    earn("rewarded_video", 5);
    // Without a cadence a view stands alone: 0.5 is below the threshold and is dropped, so the
    // event carries 1 and not 1.5.
    for (const double revenue : {0.5, 1.0}) earn("interstitial", revenue);
    // Views are summed in pairs. The first pair, 0.2, misses the threshold of 0.25 and is
    // forgotten; the second, 0.1 + 0.2, is sent as 0.3.
    for (const double revenue : {0.1, 0.1, 0.1, 0.2}) earn("banner", revenue);
    earn("banner", 9, "USD");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("Currency mismatch for ad type banner. Expected EUR but received USD.")));
    // A count of 7 is what a higher cadence could have left behind. The next view must still send,
    // which a test for equality with 2 would never do.
    Store().SetInt("tavrin_banner_accumulated_display", 7);
    earn("banner", 2);
    EXPECT_THAT(attribution->Take(),
                ElementsAre(R"(af_ad_view {"ad_type":"interstitial","revenue":"1","currency":"EUR"})",
                            R"(af_ad_view {"ad_type":"banner","revenue":"0.3","currency":"EUR"})",
                            R"(af_ad_view {"ad_type":"banner","revenue":"2","currency":"EUR"})"));
}

}  // namespace
}  // namespace Testing
