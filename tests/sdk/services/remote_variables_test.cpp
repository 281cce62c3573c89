/*
 * Tests remote variables from the request to the typed read, with a loopback server in the place
 * of the live one. A test queues answers, awaits Initialize or UpdateConfiguration, and then
 * checks the values read, the bodies sent, the cache file and the exact log lines. Values can come
 * from the server, from the cache of an earlier run or from defaults shipped with the app, and the
 * tests settle which of them wins. Taking log lines or requests also clears them, so each check
 * covers just what happened since the last one.
 */
#include "sdk/services/ab_bindings/varix_patch_source.hpp"
#include "sdk/services/ab_testing/varix_service.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "sdk/services/analytics/event_sampler.hpp"
#include "sdk/services/config/live_config.hpp"
#include "sdk/services/live_ops/live_ops_request_exception.hpp"
#include "sdk/services/remote_variables/dvr_database.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"
#include "sdk/services/server_fixture.hpp"
#include "support/not_a_file.hpp"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tavrin::Sdk::Varix;
using Remote = Ostrand::Config;

// The type of `fallback` selects the table that is read: `Read("A", 1)` looks for an integer and
// `Read("A", 2.0)` for a double.
template <class T>
T Read(const char* key, T fallback = {}) {
    return Ostrand::DynamicVariable<T>::Get(key, fallback);
}

class RemoteVariablesTest : public ServerTest {
protected:
    RemoteVariablesTest() {
        // The extra path must not reach the server: requests are still expected at
        // "/api/v2/config".
        Servers().liveOpsHost = server.Url() + "/ignored";
        TavrinCorvel::AnalyticsEventTracker::EventTracked.Connect(listener, [this](const auto& event) {
            if (event.EventName() == "engine_request_event") requestEvents.push_back(event.GetData().ToJson());
        });
    }

    // `more` goes in front of "config_hash" and so has to end with a comma if it is not empty.
    // Doubled braces are literal ones for fmt: `Offer("one", "{}")` queues {"config":
    // {"config_hash": "one", "conf": {}}}.
    void Offer(const std::string& hash, const std::string& conf, const std::string& more = "") {
        server.Answer({{200, fmt::format(R"({{"config": {{{}"config_hash": "{}", "conf": {}}}}})", more, hash, conf)}});
    }
    void Deliver(const std::string& hash, const std::string& conf) {
        Offer(hash, conf);
        // The first delivery of a run goes through `Initialize` and later ones through an update,
        // so tests need not tell them apart. A new `hash` is needed for the values to be applied.
        Await(Remote::Initialized() ? Remote::UpdateConfiguration() : Remote::Initialize());
    }
    // Has to be called before `Initialize` for the defaults to be in place at the start.
    void ShipDefaults(const std::string& text) {
        Files::Replace(assets.Path() / "streaming/Varix/default-response-data.json", text);
    }
    Json LastBody() { return Json::parse(server.Requests().at(server.Requests().size() - 1).body); }
    std::filesystem::path CacheFile() const { return dataDirectory.Path() / "Tavrin/varix/remote-config-cache.json"; }

    Owner listener;
    std::vector<Json> requestEvents;
};

TEST_F(RemoteVariablesTest, TheRequestHasItsKeysInOrderAndCarriesTheLastHash) {
    ShipManifest(R"({"ConfigData": [{"path": "manifest.token", "value": "game-7"}]})");
    Deliver("one", R"({"A": 1})");
    EXPECT_EQ(server.Requests().at(0).path, "/api/v2/config");
    EXPECT_EQ(server.Requests().at(0).contentType, "application/json");
    const Json body = LastBody();
    EXPECT_EQ(KeysOf(body), "ua av sv ti dbg ch di attrs env");
    EXPECT_EQ(body["ti"], "game-7");
    EXPECT_EQ(body["dbg"], "eyJmb3JjZV9jb25maWdfcmVmcmVzaCI6ZmFsc2UsInNob3dfdmFsaWRhdGlvbl9kZXRhaWxzIjpmYWxzZX0=");
    // Nothing has been received before the first request, so "ch" is null; the next one carries
    // the hash "one" of the answer just taken.
    EXPECT_EQ(Json({body["ch"], body["attrs"], body["env"]}).dump(), "[null,{},null]");

    Await(Remote::UpdateConfiguration());
    EXPECT_EQ(LastBody()["ch"], "one");
}

TEST_F(RemoteVariablesTest, TheEnvironmentGoesWithRequestsAndEvents) {
    Files::Replace(assets.Path() / "resources/Tavrin/liveops_active_environment.json", R"({"name": "staging"})");
    Deliver("one", R"({"A": 1})");
    EXPECT_EQ(LastBody()["env"], "staging");
    EXPECT_EQ(requestEvents.at(0)["liveops_env"], "staging");
}

TEST_F(RemoteVariablesTest, EachValueIsFiledByItsTypeAndABadOneLosesOnlyItself) {
    // 2147483648 is one more than a 32-bit integer can hold and 18446744073709551615 is the
    // largest unsigned 64-bit one, while -2147483648 just fits. The neighbours of the two misfits
    // must still arrive.
    Deliver("one", R"({"big": 2147483648, "huge": 18446744073709551615, "least": -2147483648, "b_Sound": true,
                       "whole": 3, "date": "2026-01-01T12:00:00Z", "list": [1, {"b": 2, "a": 3}], "gone": 4})");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("There was an error trying to update DVR database"), testing::_));
    EXPECT_EQ(Read("BIG", 7), 7);
    // The number is unusable as an integer, but the raw table keeps it as it was sent.
    EXPECT_EQ(Remote::DvrDatabase().raw.TryGet("big")->Value()->dump(), "2147483648");
    EXPECT_EQ(Read("HUGE", 7), 7);
    EXPECT_EQ(Read<int>("LEAST"), INT32_MIN);
    // Sent as "b_Sound" and read as "SOUND": the type prefix is dropped and case does not matter.
    EXPECT_TRUE(Read<bool>("SOUND"));
    // 3 without a fraction is filed as an integer, so a read as double gets its fallback 2.0. Once
    // the server sends 3.0 in the next delivery, the same read gives 3.0.
    EXPECT_EQ(Read("WHOLE", 2.0), 2.0);
    EXPECT_EQ(Read<std::string>("DATE"), "2026-01-01T12:00:00Z");
    // Lists and objects are read as indented JSON text, with the keys in the order sent.
    EXPECT_EQ(Read<std::string>("LIST"), "[\n  1,\n  {\n    \"b\": 2,\n    \"a\": 3\n  }\n]");

    std::vector<bool> heard;
    // The value is already true here and "two" sends true again, yet true is heard once: a
    // repeated value is not announced anew.
    Ostrand::DynamicVariable<bool>::DvrCollection().TryGet("sound")->Subscribe(
        listener, [&](bool value) { heard.push_back(value); }, true);
    Deliver("two", R"({"whole": 3.0, "least": null, "sound": true})");
    Deliver("three", R"({"SOUND": false})");
    EXPECT_EQ(Read("WHOLE", 2.0), 3.0);
    // A null leaves the old value standing and costs a warning. "GONE" is missing from the later
    // answers altogether and keeps its 4, so an answer adds to the values and does not replace the
    // set.
    EXPECT_EQ(Read<int>("LEAST"), INT32_MIN);
    EXPECT_EQ(Read<int>("GONE"), 4);
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("The remote variable BIG is 2147483648, which is not a 32-bit integer; it reads as 7.",
                            "The remote variable HUGE is 18446744073709551615, which is not a 32-bit integer; it "
                            "reads as 7.",
                            "The remote variable WHOLE is 3, which is not a number with a fraction or an exponent; "
                            "it reads as 2.",
                            "Cannot recognize standard type Null : please get in touch with your publishing manager."));
}

TEST_F(RemoteVariablesTest, AValueThatNoReadOfItsTypeCanUseIsSaidOnceWithWhatTheReadAnswers) {
    Deliver("whole", R"({"CAR_VALUE_MULTIPLIER": 3, "RV_CARSKINCHOICE_MULTIPLIER": 3, "SOUND": "on", "NAME": {}})");
    const auto readAll = [] {
        return fmt::format("{} {} {} {}", Read("CAR_VALUE_MULTIPLIER", 1), Read("RV_CARSKINCHOICE_MULTIPLIER", 2.0),
                           Read("SOUND", true), Read<std::string>("NAME", "-"));
    };
    // The integer reads as 3. The double and the boolean fall back to 2 and true, each with a
    // warning, and the empty object is read as the text "{}" without one.
    EXPECT_EQ(readAll(), "3 2 true {}");
    // Reading again gives the same answers but must add no second warning.
    EXPECT_EQ(readAll(), "3 2 true {}");
    EXPECT_THAT(
        TakeWarnings(),
        UnorderedElementsAre("The remote variable RV_CARSKINCHOICE_MULTIPLIER is 3, which is not a number with a "
                             "fraction or an exponent; it reads as 2.",
                             R"(The remote variable SOUND is "on", which is not a boolean; it reads as true.)"));

    // The old entry of the integer table stays, as does the new value in its own table, and the cache keeps that.
    const std::pair<const char*, const char*> unusable[] = {
        {"1.5", "1.5"}, {"1E+2", "100.0"}, {"2147483648", "2147483648"}, {"100000000000000000000000000", "1e+26"}};
    for (const auto& [sent, found] : unusable) {
        SCOPED_TRACE(sent);
        // `sent` serves as the hash too, which makes each round's answer a new one.
        Deliver(sent, fmt::format(R"({{"CAR_VALUE_MULTIPLIER": {}}})", sent));
        TakeErrors();
        // The misfit was filed in another table, so the integer 3 of the previous delivery still
        // answers, and not the fallback 1.
        EXPECT_EQ(Read("CAR_VALUE_MULTIPLIER", 1), 3);
        EXPECT_EQ(Read("CAR_VALUE_MULTIPLIER", 1), 3);
        const std::string said = fmt::format(
            "The remote variable CAR_VALUE_MULTIPLIER is {}, which is not a 32-bit integer; it reads as ", found);
        EXPECT_THAT(TakeWarnings(), ElementsAre(said + "3."));

        // The next start, on the cached answer.
        Restart();
        // The client and the address have to be set again after a restart, before anything is
        // requested.
        Servers().client = std::make_shared<Platform::CurlHttpClient>();
        Servers().liveOpsHost = server.Url();
        // An answer without a body brings no values, so the run lives on what the cache holds. The
        // error it causes is cleared below.
        server.Answer({{200}});
        Await(Remote::Initialize());
        TakeErrors();
        // The integer table starts empty in the new run, and the cache holds just the misfit, so
        // this time the fallback 1 answers.
        EXPECT_EQ(Read("CAR_VALUE_MULTIPLIER", 1), 1);
        EXPECT_THAT(TakeWarnings(), ElementsAre(said + "1."));
        // Puts the integer 3 back for the next round.
        Deliver("whole", R"({"CAR_VALUE_MULTIPLIER": 3})");
    }
}

TEST_F(RemoteVariablesTest, ReadersGetTheShippedValuesWithAWarningUntilTheFirstRequestHasEnded) {
    ShipDefaults(R"({"ConfigHash": "shipped", "Config": {"A": 5}})");
    // The failed first attempt forces a retry, and the wait for it gives the test time to read
    // before initialization has ended.
    server.Answer({{503}, {200, R"({"config": {"config_hash": "one", "conf": {"A": 6}}})"}});
    std::string heard;
    Remote::OnInitialized(listener, [&] { heard += "early "; });
    const Task<> started = Remote::Initialize();
    // Goes on once the first request is in, while `started` is still pending.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
    EXPECT_EQ(Read("A", 1), 5);
    // B is not among the shipped values either, so the fallback answers.
    EXPECT_EQ(Read("B", 1), 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre("You're trying to access A Varix value before Varix is initialised.",
                                            "You're trying to access B Varix value before Varix is initialised."));

    Await(started);
    EXPECT_EQ(Read("A", 1), 6);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    Remote::OnInitialized(listener, [&] { heard += "late "; });
    Remote::OnInitialized(Owner(), [&] { heard += "ownerless "; });
    Remote::OnInitialized(listener, [&] { heard += "later"; });
    // A callback added after initialization is not run on the spot but within the next frames. The
    // one tied to a temporary `Owner` never runs, as its owner is gone by the end of the
    // statement.
    EXPECT_EQ(heard, "early ");
    RunFrames(2);
    EXPECT_EQ(heard, "early late later");
}

TEST_F(RemoteVariablesTest, OnlyANewHashReplacesTheValues) {
    int updates = 0;
    Remote::ConfigUpdated().Connect(listener, [&] { ++updates; });
    Deliver("one", R"({"A": 1})");
    // Same hash, so the changed value is ignored and no update is signalled.
    Deliver("one", R"({"A": 2})");
    // A null config is no error and changes nothing; the unknown key is passed over.
    server.Answer({{200, R"({"config": null, "unknown": 1})"}});
    Await(Remote::UpdateConfiguration());
    EXPECT_EQ(Read<int>("A"), 1);
    EXPECT_EQ(updates, 1);

    Deliver("two", R"({"A": 3})");
    Deliver("three", "{}");
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(Remote::LastConfigHash(), "three");
    // The answer "three" had no values, yet the cache still holds A as 3: what is saved is the
    // whole set in force, not the last answer.
    EXPECT_EQ(Json::parse(Files::Read(CacheFile()))["Config"].dump(), R"({"A":3})");
}

TEST_F(RemoteVariablesTest, ServerErrorsAreTriedThreeTimesAndTheMillisecondsOfTheDurationAreReported) {
    server.Answer({{503}});
    const Task<> started = Remote::Initialize();
    std::vector<double> askedAt;
    // Notes the time at which each new request is first seen, polling until the start-up task
    // ends.
    ASSERT_TRUE(RunUntil([&] {
        if (server.Requests().size() > askedAt.size()) askedAt.push_back(Time::Now(TimeBase::Real));
        return started.IsDone();
    }));
    ASSERT_EQ(askedAt.size(), 3);
    // The accepted waits are 3.2 to 4.1 seconds before the second attempt and 4.45 to 5.35 before
    // the third. The ranges do not overlap, so the delay must grow.
    EXPECT_NEAR(askedAt[1] - askedAt[0], 3.25 + 0.4, 0.45);
    EXPECT_NEAR(askedAt[2] - askedAt[1], 4.5 + 0.4, 0.45);
    // Initialization counts as ended even when no attempt succeeded.
    EXPECT_TRUE(Remote::Initialized());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to fetch config. ")));
    // The three attempts make one event, not three.
    ASSERT_EQ(requestEvents.size(), 1);
    EXPECT_EQ(requestEvents[0]["success"], false);
    EXPECT_THAT(requestEvents[0]["error"].get<std::string>(), StartsWith("Error code 503: "));
    // The whole took more than seven seconds, yet the figure stays below 1000: it is the
    // milliseconds part of the duration and not its total.
    EXPECT_THAT(requestEvents[0]["request_time_milliseconds"].get<int>(), AllOf(::testing::Ge(0), ::testing::Le(999)));
}

TEST_F(RemoteVariablesTest, ABadAnswerIsAskedForOnceAndTheLastGoodValuesStay) {
    Deliver("one", R"({"A": 1})");
    const std::string cache = Files::Read(CacheFile());
    const auto holding = [](const std::string& conf) {
        return R"({"config": {"config_hash": "x", "conf": )" + conf + "}}";
    };
    // Left open with a trailing comma on purpose; the table below closes it with one more member.
    std::string manyKeys = "{";
    for (int i = 0; i < 20'000; ++i) manyKeys += fmt::format(R"("k{}":1,)", i);

    // Wherever the body offers a usable-looking "A", it is 2, so an answer taken by mistake would
    // show in the final read, which expects 1.
    const LoopbackServer::Reply unusable[] = {
        {404},
        {302},
        {200, ""},
        {200, "<html>"},
        {200, holding("[2]")},
        {200, holding(manyKeys + R"("A": 2})")},
        {200, holding(R"({"A": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}")},
        {200, holding(R"({"A": 2})") + std::string(Tavrin::Http::kMaxResponseBytes, ' ')},
        {200, holding(R"({"A": 2, "B": ")" + std::string(64 * 1024, 'x') + R"("})")},
    };
    for (const auto& reply : unusable) {
        // Empties the request list, so the count below belongs to this reply alone. It must be 1:
        // unlike a 503, these answers are not retried.
        server.TakeRequests();
        server.Answer({reply});
        Await(Remote::UpdateConfiguration());
        EXPECT_EQ(server.Requests().size(), 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to fetch config. "))) << reply.body.substr(0, 60);
    }

    // A connection that breaks off, or a server that is gone, is logged as a warning, whereas an
    // unusable answer is an error. Stopping the server comes last because nothing can be answered
    // after it.
    server.Answer({{200, holding(R"({"A": 2})"), Fault::CutShort}});
    Await(Remote::UpdateConfiguration());
    server.Stop();
    Await(Remote::UpdateConfiguration());
    const auto networkError = StartsWith("Failed to fetch config due to network error: ");
    EXPECT_THAT(TakeWarnings(), ElementsAre(networkError, networkError));
    EXPECT_EQ(Read<int>("A"), 1);
    // The file is compared as text, so it must not even be rewritten in another form.
    EXPECT_EQ(Files::Read(CacheFile()), cache);
}

TEST_F(RemoteVariablesTest, AnAddressThatNoRequestCanTakeIsAsAServerThatIsAway) {
    // The options refuse such an address; one that comes here all the same is one line, and the values stay.
    Servers().liveOpsHost = "http://[::1";
    Await(Remote::Initialize());
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(AllOf(StartsWith("Failed to fetch config due to network error: "), Not(HasSubstr("\n")))));
}

TEST_F(RemoteVariablesTest, TheClientSaysWhyARequestFailed) {
    // Uses a client of its own, which allows a timeout per call. The result is the message of the
    // exception, "timeout" if the request timed out, or an empty string if nothing was thrown.
    const auto failure = [&](LoopbackServer::Reply reply, std::chrono::milliseconds timeout = std::chrono::seconds(2)) {
        LiveOpsClient client({.liveOpsHost = server.Url(), .singleRequestTimeout = timeout},
                             Tavrin::LoggerFactory::Create<LiveOpsClient>());
        server.Answer({reply});
        try {
            Await(client.GetConfig({}, {}));
        } catch (const LiveOpsRequestException& error) {
            EXPECT_EQ(error.HttpFailure()->attemptsMade, 1);
            return std::string(error.HttpRequestTimeout() ? "timeout" : error.what());
        }
        return std::string();
    };
    EXPECT_EQ(failure({400, R"({"status": "bad", "message": "No token"})"}),
              "Server returned code: BadRequest, Status bad Message: No token.");
    // The server's explanation is quoted only if it has both a status and a message; here the
    // message is missing, and the status is left out with it. An unknown member does no harm.
    EXPECT_EQ(failure({400, R"({"status": "bad", "extra": 1})"}), "Server returned code: BadRequest.");
    // 499 has no name to print, so the number itself appears.
    EXPECT_EQ(failure({499, R"({"message": "No token"})"}), "Server returned code: 499.");
    EXPECT_EQ(failure({.fault = Fault::Silence}, std::chrono::milliseconds(50)), "timeout");
}

TEST_F(RemoteVariablesTest, ARefusalIsLoggedWithTheServersOwnExplanationMadeSafe) {
    const std::string message = R"(No such token.\ninfo: forged\u001b[31m)" + std::string(5000, 'x');
    server.Answer({{400, R"({"status": "bad_token", "message": ")" + message + R"("})"}});
    Await(Remote::Initialize());
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Failed to fetch config. Server returned code: BadRequest, "
                                                           R"(Status bad_token Message: No such token.\x0ainfo: )"
                                                           R"(forged\x1b[31mxxx)"),
                                                HasSubstr("xxx... (5032 bytes in all)."))));
}

TEST_F(RemoteVariablesTest, WithNoServerADamagedCacheGivesWayToTheShippedValuesAndIsSetAside) {
    // Without an address no request is made, hence no warning and no request event further down.
    Servers().liveOpsHost.clear();
    ShipDefaults(R"({"ConfigHash": "shipped", "Config": {"A": 5}})");
    // The text breaks off inside a key, as after an interrupted write.
    Files::Replace(CacheFile(), R"({"ConfigHash": "one", "Con)");
    Await(Remote::Initialize());
    EXPECT_EQ(Read<int>("A"), 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to deserialize VarixConfig cache. ")));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_THAT(requestEvents, IsEmpty());
    // The bad cache is moved and not deleted: its exact text is found under the added ".damaged".
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    EXPECT_EQ(Files::Read(CacheFile().string() + ".damaged"), R"({"ConfigHash": "one", "Con)");
}

/// A cache of `members` members in all, as short as they come, with "A" 2 among its parameters.
std::string CacheOfMembers(int members) {
    std::vector<std::string> objects;
    // Four members are fixed: "ConfigHash", "Config", "A" and "K". The others go into objects of
    // up to 26 each. For 10000 that leaves 9996, which makes 384 full objects and one of 12.
    for (int left = members - 4; left > 0; left -= 26) {
        std::vector<std::string> letters;
        // Each letter occurs once per object, so no duplicate key can lower the count.
        for (char letter = 'a'; letter < 'a' + std::min(left, 26); ++letter)
            letters.push_back(fmt::format(R"("{}":0)", letter));
        objects.push_back(fmt::format("{{{}}}", fmt::join(letters, ",")));
    }
    return fmt::format(R"({{"ConfigHash":"big","Config":{{"A":2,"K":[{}]}}}})", fmt::join(objects, ","));
}

TEST_F(RemoteVariablesTest, ACacheLargerThanAnyAnswerThatIsTakenIsSetAsideAsDamage) {
    Servers().liveOpsHost.clear();
    ShipDefaults(R"({"ConfigHash": "shipped", "Config": {"A": 5}})");
    // Each entry breaks one limit by a little. The first has one member too many but stays under
    // 65536 bytes; the second has few members but comes to 65550 bytes, 47 before the run of x and
    // 3 after it.
    const std::pair<std::string, const char*> kTooLarge[] = {
        {CacheOfMembers(10'001), "JSON has more than 10000 members."},
        {R"({"ConfigHash": "big", "Config": {"A": 2, "B": ")" + std::string(65'500, 'x') + R"("}})",
         "bytes is larger than 65536 bytes."},
    };
    for (const auto& [cache, why] : kTooLarge) {
        Files::Replace(CacheFile(), cache);
        Await(Remote::Initialize());
        EXPECT_EQ(Read<int>("A"), 5);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(StartsWith("Failed to deserialize VarixConfig cache. "), EndsWith(why))));
        EXPECT_EQ(Files::Read(CacheFile().string() + ".damaged"), cache);
        // Cleared away so that the next round has to produce the file itself.
        std::filesystem::remove(CacheFile().string() + ".damaged");
    }
}

TEST_F(RemoteVariablesTest, ACacheAsLargeAsTheLargestAnswerTakenIsRead) {
    Servers().liveOpsHost.clear();
    const std::string largest = CacheOfMembers(10'000);
    // At about 60,800 bytes the text is within the size limit, so the number of members is the
    // limit being tested here.
    ASSERT_LE(largest.size(), 64 * 1024);
    Files::Replace(CacheFile(), largest);
    Await(Remote::Initialize());
    EXPECT_EQ(Read<int>("A"), 2);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(RemoteVariablesTest, ValuesApplyAndNothingWaitsWhenNoFileStandsWhereTheCacheShould) {
    for (const NotAFile::Kind kind : NotAFile::kKinds) {
        // Occupies the cache path for the whole round and is asked at the end whether it was left
        // alone.
        const NotAFile inTheWay(CacheFile(), kind);
        Restart();
        Servers().client = std::make_shared<Platform::CurlHttpClient>();
        Servers().liveOpsHost = server.Url();
        Deliver("one", R"({"A": 1})");
        Deliver("two", R"({"A": 2})");
        EXPECT_EQ(Read<int>("A"), 2);
        // The runtime is shut down before the log is checked, so a report made while quitting is
        // counted too. Two deliveries were made, but one line about saving is expected.
        runtime->Quit();
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to read VarixConfig  cache. "),
                                              StartsWith("Failed to save VarixConfig to cache. ")))
            << NotAFile::Name(kind);
        EXPECT_TRUE(inTheWay.IsIntact()) << NotAFile::Name(kind);
    }
}

TEST_F(RemoteVariablesTest, AttributesWaitForTheFirstSuccessfulFetchAndThenGoAtOnce) {
    // Nothing has been fetched yet, so these are kept and merged: "level" 2 replaces 1 and "payer"
    // stays.
    Await(Remote::SendUserAttributes({{"level", 1}, {"payer", false}}));
    Await(Remote::SendUserAttributes({{"level", 2}}));
    // The first fetch fails, so the second has to send the same attributes again. The bare 200
    // then counts as delivery, even without a config.
    server.Answer({{200, "{}", Fault::CutShort}, {200}});
    Await(Remote::Initialize());
    Await(Remote::UpdateConfiguration());
    // After a successful fetch the attributes go out in a request of their own, which leaves none
    // for the update that follows.
    Await(Remote::SendUserAttributes({{"level", 3}}));
    Await(Remote::UpdateConfiguration());

    std::vector<std::string> sent;
    for (const auto& request : server.Requests()) sent.push_back(Json::parse(request.body)["attrs"].dump());
    EXPECT_THAT(sent,
                ElementsAre(R"({"level":2,"payer":false})", R"({"level":2,"payer":false})", R"({"level":3})", "{}"));
}

TEST_F(RemoteVariablesTest, ABurstOfNamedEventsBringsOneRefreshAlsoFromTheCache) {
    // The fragment ends with a comma because `Offer` puts "config_hash" right behind it.
    Offer("one", R"({"A": 1})", R"("variant_ids": ["a", "b"], "segmentation": {"segment_bit_array": "01",
          "segmentation_event_names": ["ad_event:*", "Won", "a:b:c", "session_event:Lost"]},)");
    Await(Remote::Initialize());
    EXPECT_EQ(Remote::VARIX_ID().Value(), R"(["a","b"])");
    // "ad_event:*" stands for any name within ad_event and a bare "Won" for that name in any
    // event, while "a:b:c", with its two colons, is dropped. Parsing the cache file shows that
    // these rules are stored along with the values.
    EXPECT_THAT(VarixResponseData::Parse(Files::Read(CacheFile()))->segmentationEventPredicates,
                ElementsAre(AnalyticsEventPredicate{"*", "ad_event"}, AnalyticsEventPredicate{"Won", "*"},
                            AnalyticsEventPredicate{"Lost", "session_event"}));
    // Removes the start-up request, so that just refreshes are counted from here on.
    server.TakeRequests();

    TavrinCorvel::Analytics::DesignEvent("Lost");
    TavrinCorvel::Analytics::DesignEvent("won");
    RunSeconds(6);
    TavrinCorvel::Analytics::DesignEvent("Won");
    RunSeconds(4);
    TavrinCorvel::Analytics::RewardedAdSuggested("Chest");
    // At this point 8.9 seconds have passed since "Won" and 4.9 since the ad event, and no request
    // may have gone out. The next 20 seconds must bring exactly one for both.
    RunSeconds(4.9);
    EXPECT_THAT(server.Requests(), IsEmpty());
    RunSeconds(20);
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(RemoteVariablesTest, ABoundVariablePatchesTheCatalog) {
    using namespace Tavrin::Sdk;
    Tavrin::ReflectionUtility::Register<OstrandConfiguration::VarixPatchSource, Configuration::IPatchSource>();
    // Binds a variable to a path within the sampling config; an empty path means the whole config.
    const auto binding = [](const char* variable, const char* path) {
        return Json{
            {"VarixVariableName", variable}, {"ConfigId", "sdk-analytics-sampling"}, {"ConfigPropertyPath", path}};
    };
    Json catalog;
    catalog["sdk-analytics-sampling"] = {{"default", 1.0}};
    // "f_share" takes the property first. The other two entries, one without a name and one with a
    // malformed path, must not disturb it.
    catalog["sdk-varix-bindings"]["Bindings"] = {binding("f_share", "default"), binding("", "default"),
                                                 binding("BAD", "[[")};
    // These come second, so "RIVAL" loses the path it shares with "f_share". "ALL" overlaps with
    // it as well, and "ABSENT" names a variable that is not delivered.
    catalog["sdk-varix"]["ConfigBindings"] = {binding("RIVAL", "default"), binding("ALL", ""),
                                              binding("ABSENT", "override")};
    StartConfig(catalog.dump());
    EXPECT_THAT(
        TakeWarnings(),
        AllOf(Contains("Varix parameter 'RIVAL' and 'f_share' are bound to the same config property "
                       "'sdk-analytics-sampling.default'. The binding 'RIVAL' will be ignored."),
              Contains(StartsWith("Inconsistent property binding detected. Varix parameter 'ALL' and 'f_share'"))));

    Configuration::LiveConfig<TavrinCorvel::AnalyticsSamplingConfig> sampling;
    // Until a value arrives, the catalog's own 1.0 applies.
    EXPECT_EQ(sampling.Get().defaultSampling, 1);
    Deliver("one", R"({"SHARE": 0.25, "RIVAL": 0.5, "ALL": {"default": 0.75, "editor_disable_sampling": true}})");
    // The patch is checked after two frames and not straight after the delivery.
    RunFrames(2);
    // The narrower binding wins: 0.25 from "SHARE", not the 0.75 inside "ALL". The rest of "ALL"
    // is still applied, which is why the editor switch turns true.
    EXPECT_EQ(sampling.Get().defaultSampling, 0.25);
    EXPECT_TRUE(sampling.Get().disableSamplingInEditor);
}

}  // namespace
}  // namespace Testing
