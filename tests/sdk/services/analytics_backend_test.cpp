/*
 * Follows analytics events from the Analytics calls to a loopback HTTP server, and into files on
 * disk when the server can't be reached. The adapter sends live events; those lost to a network
 * failure go to numbered files, one JSON line each, and the next live event that gets through
 * starts a run that sends them from there. Most tests script the server's replies in order and
 * then compare the requests, the files and the log. Others use the dispatcher or the storage
 * directly. Disk work is done by background workers, so a test waits for them before it looks at
 * files, except where the write must be finished when the call returns.
 */
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/network.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/text/strings.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/analytics/bridge_services.hpp"
#include "sdk/services/analytics_backend/event_storage.hpp"
#include "sdk/services/analytics_backend/http_event_dispatcher.hpp"
#include "sdk/services/analytics_backend/properties_provider.hpp"
#include "sdk/services/analytics_backend/runtime_analytics_event.hpp"
#include "sdk/services/analytics_backend/tavrin_analytics_adapter.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"
#include "sdk/services/server_fixture.hpp"
#include "support/full_disk.hpp"
#include "support/matchers.hpp"

namespace Testing {
namespace {

using namespace Engine;
using namespace TavrinCorvel;
using namespace Tavrin::Sdk::Analytics::TavrinAnalytics;
using namespace Testing::Matchers;
using Names = std::vector<std::string>;

class AnalyticsBackendTest : public ServerTest {
protected:
    // The services are found by interface, so both classes have to be registered, and the host
    // set, before Start().
    AnalyticsBackendTest() {
        Tavrin::ReflectionUtility::Register<TavrinAnalyticsAdapter, IAnalytics>();
        Tavrin::ReflectionUtility::Register<AnalyticsUserPropertiesProvider, IPropertiesProvider>();
        Servers().analyticsHost = server.Url();
    }

    void Start() {
        Await(Ostrand::Config::Initialize());
        TavrinBridgeServices::Analytics().at(0)->Initialize([] {});
    }
    /// Starts, and lets the service's own first events go by.
    void StartQuietly() {
        Start();
        // The start sends four events of its own. Waiting for them, and then for a second so that
        // their replies are dealt with, lets a test count requests from zero and have its scripted
        // replies go to its own events.
        ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 4; }));
        RunSeconds(1);
        server.TakeRequests();
    }

    // Only reads the server's log, so the same event is found again on a later call. The order is
    // that of arrival.
    std::vector<Json> Received(const std::string& name) const {
        std::vector<Json> events;
        for (const auto& request : server.Requests()) {
            if (Json body = Json::parse(request.body); body["evn"] == name) events.push_back(std::move(body));
        }
        return events;
    }
    // The index counts from 0 among events of this name. If the event doesn't come in time, at()
    // throws and the test fails instead of going on with an empty value.
    Json AwaitEvent(const std::string& name, std::size_t index = 0) {
        RunUntil([&] { return Received(name).size() > index; }, 60);
        return Received(name).at(index);
    }

    std::filesystem::path Folder() const { return dataDirectory.Path() / "Tavrin/TavrinAnalytics/FailedEvents"; }
    std::filesystem::path File(int number) const { return Folder() / fmt::format("events_{}.json", number); }
    // A missing file gives an empty list, just as an empty file does. The blank piece after the
    // last newline is skipped.
    Names StoredIn(int number) const {
        Names names;
        if (!exists(File(number))) return names;
        for (const std::string& line : Split(Files::Read(File(number)), '\n')) {
            if (!line.empty()) names.push_back(Json::parse(line)["EventName"]);
        }
        return names;
    }
    /// The names of the stored files, in order.
    Names Listing() const {
        Names names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            names.push_back(entry.path().filename());
        }
        // A directory is listed in no particular order.
        std::ranges::sort(names);
        return names;
    }
    static void AwaitDisk() { ASSERT_TRUE(Workers::WaitUntilIdle(std::chrono::seconds(30))); }
    // One event exactly as the storage writes it, used to plant files that look like those of an
    // earlier outage.
    static std::string Line(const char* name) { return SystemAnalyticsEvent(name, {}).ToStoredLine() + "\n"; }
};

TEST_F(AnalyticsBackendTest, AnEventHasItsKeysInOrderAndKeepsItsId) {
    Analytics::SetUserProperty("team", "red");
    const EventId id = Analytics::LevelStarted(3);
    RunSeconds(1);
    // The event was logged before the service started, so it has to be held back and then sent
    // with the id that the caller was given.
    EXPECT_THAT(server.Requests(), IsEmpty());
    Start();

    const Json event = AwaitEvent("level_started");
    EXPECT_EQ(server.Requests().at(0).path, "/appevent");
    // Compares the whole list in order, so a key that is added, dropped or moved fails here.
    EXPECT_EQ(KeysOf(event),
              "cv sv av ai dos dtp dv ti ua mvi iid sid eid varix_id ect ectz evn evc evv idfa idfv gaid asid user_id "
              "tpt sba sch from_disk user_props");
    EXPECT_EQ(event["eid"], id.ToString());
    EXPECT_EQ(event["ect"], "2026-01-01 12:00:00.000");
    EXPECT_EQ(event["evc"], "progression_event");
    // Comparing the dumped text also checks the types: the level is a number, while debug is the
    // word "False" in quotes.
    EXPECT_EQ(event["evv"].dump(), R"({"level_id":3,"debug":"False"})");
    EXPECT_THAT(event["tpt"].get<std::string>(), testing::MatchesRegex("0\\.[0-9]{2}"));
    EXPECT_EQ(event["sid"], AwaitEvent("session_opened")["sid"]);
    EXPECT_EQ(event["user_props"].dump(),
              R"({"team":"red","tavrin_current_level":3,"tavrin_rv_watched_count":0,"tavrin_is_watched_count":0,)"
              R"("tavrin_previous_wins":0,"tavrin_level_attempts":1})");

    // So small a number would normally print as 1e-05; it must go out as plain decimals, in
    // quotes.
    Analytics::TrackAdRevenue({.currency = "USD", .revenue = 1e-5});
    EXPECT_THAT(AwaitEvent("ad_revenue")["evv"].dump(),
                StartsWith(R"({"debug":"False","ad_platform":"","currency":"USD","revenue":"0.00001",)"));
}

TEST_F(AnalyticsBackendTest, OnlyNetworkFailuresAreWorthAnotherTry) {
    HttpEventDispatcher dispatcher(server.Url());
    // Sends one event against one scripted reply and puts the number of requests before the
    // result. "3x" for a 503 means that the dispatcher tried three times, while a 404 or a
    // connection cut short is tried once.
    const auto outcome = [&](LoopbackServer::Reply reply, const RuntimeAnalyticsEvent& event = {}) {
        server.Answer({reply});
        const std::string result = Await(dispatcher.DispatchEvent(event)).ToString();
        return fmt::format("{}x {}", server.TakeRequests().size(), result);
    };
    EXPECT_EQ(outcome({204, ""}), "1x Success");
    EXPECT_EQ(outcome({200, "thanks"}), "1x Success");
    // An unexpected body does not undo the success, since the event has arrived; it is only
    // logged.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Unsupported response payload, but event sent properly")));
    EXPECT_THAT(outcome({404}), StartsWith("1x Event is invalid. Can't post event to server. Code: 404"));
    EXPECT_THAT(outcome({503}), StartsWith("3x Network failure. Can't post event to server. Code: 503"));
    EXPECT_EQ(outcome({.fault = Fault::CutShort}), "1x Network failure. No connection");

    RuntimeAnalyticsEvent event;
    event.eventName = "é";
    // Pads the name until the serialized event has exactly 32768 characters, the most that is
    // accepted. The "é" is one character but two bytes, so the event passes only if the limit
    // counts characters. One more x gives 32769, which is refused without a request.
    event.eventName.append(32768 - CharacterCount(event.ToDictionary().dump()), 'x');
    EXPECT_EQ(outcome({}, event), "1x Success");
    event.eventName += 'x';
    EXPECT_EQ(outcome({}, event), "0x Event is invalid. Event size too large: 32769");
    // This byte never occurs in valid UTF-8, so the event can't be serialized and no request is
    // made.
    event.eventName = "\xff";
    EXPECT_EQ(outcome({}, event), "0x Event is invalid. Could not serialize data");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(AnalyticsBackendTest, AnOutageFillsNumberedFilesAndTheNextSuccessEmptiesThem) {
    StartQuietly();
    Service<Network>().forced = false;
    Names ids;
    // One more than a file holds: 200 events fill the first and the last one opens the second.
    for (int i = 0; i < 201; ++i) ids.push_back(Analytics::DesignEvent("Offline").ToString());
    RunSeconds(4);
    AwaitDisk();
    EXPECT_THAT(StoredIn(1), SizeIs(200));
    EXPECT_THAT(StoredIn(2), SizeIs(1));

    Service<Network>().forced = true;
    // Having the network back is not enough: a live event that gets through is what sets the
    // stored ones moving.
    Analytics::DesignEvent("Online");
    ASSERT_TRUE(RunUntil([&] { return is_empty(Folder()); }, 120));
    Names arrived;
    for (const Json& event : Received("Offline")) {
        EXPECT_EQ(event["from_disk"], true);
        arrived.push_back(event["eid"]);
    }
    // Equal lists mean that nothing was lost, sent twice or reordered across the two files.
    EXPECT_EQ(arrived, ids);
}

TEST_F(AnalyticsBackendTest, TheStoredRunStopsAtANetworkFailureAndKeepsTheRest) {
    StartQuietly();
    // Cut off after 90 characters, the line is no longer valid JSON, as when a write was
    // interrupted.
    const std::string torn = Line("Torn").substr(0, 90) + "\n";
    Files::Replace(File(1), Line("Sent") + torn + Line("Refused") + Line("Held") + Line("Next"));
    // The replies go in turn to Live, Sent, Refused and Held. The torn line makes no request, and
    // Next is not tried once Held has met a network failure, which gives four requests.
    server.Answer({{200}, {200}, {400}, {.fault = Fault::CutShort}});
    Analytics::DesignEvent("Live");
    AwaitEvent("Held");
    // Long enough to show that the run does not resume by itself.
    RunSeconds(10);
    AwaitDisk();
    EXPECT_THAT(server.Requests(), SizeIs(4));
    // Sent was delivered and Refused was turned down for good, so both are gone. Held stays
    // because a network failure says nothing against the event, and Next keeps its place behind
    // it.
    EXPECT_THAT(StoredIn(1), ElementsAre("Held", "Next"));
    EXPECT_EQ(Files::Read(File(1).string() + ".damaged"), torn);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Unable to track event Refused. ")));
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Skipped 1 damaged line"),
                                            "Unable to track event Held because of a network failure. No connection"));
}

TEST_F(AnalyticsBackendTest, ADamagedLineIsKeptOnceHoweverOftenItsFileIsRead) {
    StartQuietly();
    const std::string torn = Line("Torn").substr(0, 90) + "\n";
    Files::Replace(File(1), Line("Stuck") + torn + Line("Next"));
    // Each live event gets through and starts a run, which finds the server away at its first stored event.
    const LoopbackServer::Reply away{.fault = Fault::CutShort};
    // Each pair serves one round: the live event succeeds, then the stored Stuck fails.
    server.Answer({{200}, away, {200}, away, {200}, away});
    for (const char* live : {"Live", "Again", "Last"}) {
        Analytics::DesignEvent(live);
        AwaitEvent(live);
        RunSeconds(2);
        AwaitDisk();
    }
    EXPECT_EQ(Listing(), (Names{"events_1.json", "events_1.json.damaged"}));
    // The file is read three times but the torn line is set aside once, because it is taken out of
    // the file when it is first found. That is also why its warning comes once and Stuck's three
    // times.
    EXPECT_EQ(Files::Read(File(1).string() + ".damaged"), torn);
    EXPECT_THAT(StoredIn(1), ElementsAre("Stuck", "Next"));
    const std::string stuck = "Unable to track event Stuck because of a network failure. No connection";
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Skipped 1 damaged line"), stuck, stuck, stuck));

    // A file of nothing else goes as it is read.
    Files::Replace(File(2), torn);
    EventStorage storage(Tavrin::IFileSystem::Default());
    // Keeping no events removes file 1, so the next read comes to file 2. As that one holds only a
    // damaged line, the read gives no events and leaves just the copy.
    Await(storage.KeepOnly({File(1), {}}));
    EXPECT_THAT(Await(storage.ReadNext())->events, IsEmpty());
    EXPECT_EQ(Listing(), (Names{"events_1.json.damaged", "events_2.json.damaged"}));
    EXPECT_EQ(Files::Read(File(2).string() + ".damaged"), torn);
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Skipped 1 damaged line")));
}

TEST_F(AnalyticsBackendTest, AnAddressThatNoRequestCanTakeKeepsItsEventsAsForAServerThatIsAway) {
    // The options refuse such an address; one that comes here all the same is one line an event, and loses nothing.
    Servers().analyticsHost = "http://[::1";
    Start();
    Analytics::DesignEvent("Kept");
    RunSeconds(2);
    AwaitDisk();
    // Contains, because the service's own first events fail and are stored as well.
    EXPECT_THAT(StoredIn(1), Contains("Kept"));
    const Names warnings = TakeWarnings();
    EXPECT_THAT(warnings, Contains("Unable to track event Kept because of a network failure. No connection"));
    EXPECT_THAT(warnings, Each(Not(HasSubstr("\n"))));
}

TEST_F(AnalyticsBackendTest, AFileStaysWhileItIsBeingSentAndAPauseKeepsWhatIsLeft) {
    StartQuietly();
    Files::Replace(File(1), Line("Sent") + Line("Stuck") + Line("Next"));
    // Live and Sent are accepted and Stuck gets no reply, which holds the run in the middle of the
    // file.
    server.Answer({{200}, {200}, {.fault = Fault::Silence}});
    Analytics::DesignEvent("Live");
    AwaitEvent("Stuck");
    // Sent has been delivered but is still in the file: the file is not rewritten while its run is
    // going on.
    EXPECT_THAT(StoredIn(1), ElementsAre("Sent", "Stuck", "Next"));

    // Going to the background ends the wait and writes at once, since the app may not run again.
    // No AwaitDisk() follows, so the files must be complete when these calls return.
    runtime->SetInBackground(true);
    Analytics::DesignEvent("Late");
    EXPECT_THAT(StoredIn(1), ElementsAre("Stuck", "Next"));
    // New events go to a file of their own and don't mix with the remains of file 1.
    EXPECT_THAT(StoredIn(2), ElementsAre("application_paused", "Late"));
}

TEST_F(AnalyticsBackendTest, AFullStorageSaysSoOnceAndTakesEventsAgainWhenAFileHasGone) {
    create_directories(Folder());
    // Takes every number that the storage may use, so the next write finds none free.
    for (int number = 1; number <= EventStorage::kMostFiles; ++number) std::ofstream(File(number)) << Line("Old");
    EventStorage storage(Tavrin::IFileSystem::Default());
    for (int i = 0; i < 3; ++i) storage.Write({SystemAnalyticsEvent("Dropped", {})});
    // With no events to keep, file 7 is deleted and its number is free again; the next write must
    // use it and not go past the limit.
    Await(storage.KeepOnly({File(7), {}}));
    storage.WriteNow({SystemAnalyticsEvent("Kept", {})});

    EXPECT_THAT(StoredIn(7), ElementsAre("Kept"));
    EXPECT_FALSE(exists(File(EventStorage::kMostFiles + 1)));
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Failed events storage is full.")));
}

TEST_F(AnalyticsBackendTest, ADiskThatRefusesIsToldApartFromAFullStorageOrATakenName) {
    // With a plain file at the folder's path, nothing can be opened beneath it.
    Files::Replace(Folder(), "A file where the folder should be");
    EventStorage storage(Tavrin::IFileSystem::Default());
    storage.Write({SystemAnalyticsEvent("A", {})});
    // Two more events are lost here without a word: the notice that the storage is closed comes
    // once, for A, until a line is written again.
    storage.WriteNow(EventList(2));
    // Said once: no line has been written since.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to open file writer. Reason: FileOperationException "),
                                          "Failed events storage is closed. 1 event will be lost!"));

    // A name that something else has taken is only passed over.
    std::filesystem::remove(Folder());
    // A folder called events_1.json takes the first name. The storage goes on to number 2 and logs
    // no error.
    std::filesystem::create_directories(File(1));
    EventStorage another(Tavrin::IFileSystem::Default());
    another.WriteNow({SystemAnalyticsEvent("Kept", {})});
    EXPECT_THAT(StoredIn(2), ElementsAre("Kept"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(AnalyticsBackendTest, AFullDiskLeavesNoFileSaysSoOnceAndSavingAndSendingResumeWithRoom) {
    StartQuietly();
    Service<Network>().forced = false;
    const auto storeWhileFull = [&](const char* name) {
        // The disk is full for as long as this object lives. Each event is waited for inside the
        // loop, so all five attempts are made before there is room again.
        const FullDisk full;
        for (int i = 0; i < 5; ++i) {
            Analytics::DesignEvent(name);
            RunFrames(3);
            AwaitDisk();
        }
    };
    const char* lost[] = {"Lost", "LostAgain"};
    for (int round = 0; round < 2; ++round) {
        storeWhileFull(lost[round]);
        // A failed write must not leave an empty or partial file. In the second round the file of
        // the first is still there, untouched.
        EXPECT_EQ(Listing(), round == 0 ? Names() : Names{"events_1.json"});
        // Said again only because a line was written in between.
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(fmt::format("Cannot write event {} to disk. ", lost[round])),
                                              "Failed events storage is closed. 1 event will be lost!"));
        Analytics::DesignEvent("Kept");
        RunFrames(3);
        AwaitDisk();
        // The file left by a failure is not continued: the first Kept is in file 1 and the second
        // in file 2.
        EXPECT_THAT(StoredIn(round + 1), ElementsAre("Kept"));
    }

    Service<Network>().forced = true;
    Analytics::DesignEvent("Online");
    ASSERT_TRUE(RunUntil([&] { return is_empty(Folder()); }, 60));
    EXPECT_THAT(Received("Kept"), SizeIs(2));
    // Events that could not be written are gone and don't turn up once the network is back.
    EXPECT_THAT(Received("Lost"), IsEmpty());
}

TEST_F(AnalyticsBackendTest, AStoredFileThatCantBeReadIsPassedOverAndLeftAsItIs) {
    StartQuietly();
    Files::Replace(File(1), Line("Unread"));
    Files::Replace(File(2), Line("Read"));
    chmod(File(1).c_str(), 0);
    // Without this the run as root would read file 1 and send its event, and the checks below
    // would fail.
    if (geteuid() == 0) GTEST_SKIP() << "Root reads a file whatever its rights, so a refused read can't be made here";
    for (const char* live : {"Live", "Again"}) {
        Analytics::DesignEvent(live);
        AwaitEvent(live);
        RunSeconds(2);
        AwaitDisk();
    }
    EXPECT_THAT(Received("Read"), SizeIs(1));
    EXPECT_FALSE(exists(File(2)));
    // Two runs met the unreadable file, but the error is logged once.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cannot read stored events, which are left where they are.")));
    // The rights are given back so that the test itself can read the file and see that nothing was
    // changed.
    chmod(File(1).c_str(), 0600);
    EXPECT_THAT(StoredIn(1), ElementsAre("Unread"));
}

TEST_F(AnalyticsBackendTest, FiveEventsFlyAtOnceAndQuittingStoresThemWithTheRest) {
    StartQuietly();
    server.Answer({{.fault = Fault::Silence}});
    for (int i = 0; i < 8; ++i) Analytics::DesignEvent("Slow");
    // Index 4 is the fifth event. The frames after it give a sixth the chance to leave, which it
    // must not take while five are without a reply.
    AwaitEvent("Slow", 4);
    RunFrames(5);
    runtime->Quit();
    EXPECT_THAT(server.Requests(), SizeIs(5));
    // The five in flight are stored with the three that were waiting, as nobody knows whether they
    // arrived. They must be on disk by the time Quit() returns.
    EXPECT_EQ(StoredIn(1), Names(8, "Slow"));
}

TEST_F(AnalyticsBackendTest, ALongPauseOpensANewSession) {
    StartQuietly();
    const auto sessionAfterPause = [&](double seconds, const char* marker) {
        runtime->SetInBackground(true);
        // One long frame plays the whole pause.
        runtime->RunFrame(seconds);
        runtime->SetInBackground(false);
        Analytics::DesignEvent(marker);
        return AwaitEvent(marker)["sid"];
    };
    const Json first = sessionAfterPause(1, "A");
    // The limit lies between 599.9 and 601 seconds and is measured for each pause alone: this one
    // and the one before add up to 600.9, yet the session stays the same.
    EXPECT_EQ(sessionAfterPause(599.9, "B"), first);
    EXPECT_NE(sessionAfterPause(601, "C"), first);
}

TEST_F(AnalyticsBackendTest, ScenesAndSlowFramesAreReported) {
    auto& scenes = Service<SceneLoader>();
    for (const char* name : {"Loading", "Main"}) scenes.Register({name, [] {}});
    // Loaded before the service starts, and still reported as the first scene.
    scenes.LoadNow(0);
    Start();
    RunSeconds(15.5);
    scenes.LoadNow(1);
    // Eight frames a second for 3.5 seconds, which gives 28 frames and three whole slow seconds,
    // the CriticalFpsCount of 3.
    frameSeconds = 0.125;
    RunSeconds(3.5);
    frameSeconds = 1.0 / 60;
    EXPECT_EQ(AwaitEvent("first_scene_loaded")["evv"]["scene_name"], "Loading");
    EXPECT_NEAR(AwaitEvent("scene_loaded")["evv"]["app_load_time"].get<double>(), 15.5, 0.05);
    RunSeconds(26);
    // Over the first 30 seconds there are 930 frames before the slow stretch, 28 in it and 660
    // after it. That makes 1618, or 53.9 a second, sent as the text "54".
    EXPECT_EQ(AwaitEvent("AverageFPS")["evv"]["AverageFps"], "54");
    EXPECT_EQ(AwaitEvent("CriticalFPS")["evv"]["CriticalFpsCount"], 3);
}

}  // namespace
}  // namespace Testing
