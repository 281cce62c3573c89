/*
 * Runs the game against two loopback servers, one that answers with remote values and one that
 * collects events, and makes them fail in several ways. A test scripts the answers, passes the
 * addresses in the options, plays, and then compares the save, the log or the requests that
 * arrived. Options are read at a start, so a change to them comes before the first command or
 * after a quit or kill.
 */
#include "engine/storage/files.hpp"
#include "engine/text/strings.hpp"
#include "support/loopback_server.hpp"
#include "support/matchers.hpp"
#include "support/scenario.hpp"

namespace {

using Engine::DataNode;
using namespace Testing::Matchers;

class Servers : public Testing::Scenario {
protected:
    // Goes through all collected requests again on each call, and keeps the matching events in
    // order of arrival.
    std::vector<DataNode> ReceivedEvents(const std::string& name) const {
        std::vector<DataNode> events;
        for (const auto& request : analytics.Requests()) {
            const DataNode event = DataNode::Parse(request.body, "event");
            if (event.Get<std::string>("evn") == name) events.push_back(event);
        }
        return events;
    }
    // Lets the game run in steps of one second, at most 60, and stops at the first match. If none
    // came, at(0) throws, so the test fails here and not later on an empty event.
    DataNode AwaitEvent(const std::string& name) {
        for (int second = 0; second < 60 && ReceivedEvents(name).empty(); ++second) Do("wait 1");
        return ReceivedEvents(name).at(0);
    }

    /// Money after one sale on a new save whose cached values double every car's value.
    float MoneyOfASaleAtDoubleValue(std::vector<std::string> serverOptions) {
        // Emptying comes first, or it would remove what the next lines prepare. Without it, the
        // money of an earlier call would count as part of this sale.
        for (const auto& entry : std::filesystem::directory_iterator(dataDirectory.Path())) remove_all(entry.path());
        UseRemoteValues(R"({"CAR_VALUE_MULTIPLIER": 2})");
        options = std::move(serverOptions);
        Do("play 1 sell");
        const float money = Saved<float>("GlobalMoney").value_or(0);
        Quit();
        return money;
    }

    /// What was logged as an error, but for the failed requests of a server that the test makes fail.
    std::vector<std::string> ErrorsButFailedFetches() const {
        // A line goes only if it has the exact prefix, full stop included. A network failure is
        // worded differently and would stay in the list if it were logged as an error.
        std::vector<std::string> errors;
        for (const std::string& line : Engine::Split(LogText(), '\n')) {
            if (line.starts_with("error: ") && !line.starts_with("error: Failed to fetch config. ")) {
                errors.push_back(line);
            }
        }
        return errors;
    }

    Testing::LoopbackServer liveOps;
    Testing::LoopbackServer analytics;
};

TEST_F(Servers, WithNoneSetEventsOnlyReachTheLocalLog) {
    Do("wait 5");
    EXPECT_THAT(Events(), AllOf(Contains("game_launched"), Not(Contains("engine_request_event"))));
    // Events hands out what is new since the last call, so a second read straight after the first
    // finds nothing.
    EXPECT_THAT(Events(), testing::IsEmpty());
    Quit();
    EXPECT_THAT(Engine::Files::Read(dataDirectory.Path() / "analytics.jsonl"), HasSubstr(R"("name":"game_launched")"));
    EXPECT_FALSE(exists(dataDirectory.Path() / "Tavrin/varix"));
    EXPECT_FALSE(exists(dataDirectory.Path() / "Tavrin/TavrinAnalytics"));
    EXPECT_THAT(LogText(), AllOf(Not(HasSubstr("Failed to fetch")), Not(HasSubstr("grace period"))));
}

TEST_F(Servers, TheCacheServesTheNextStartWithTheServerGone) {
    options = {"--liveops-url", liveOps.Url(), "--analytics-url", analytics.Url()};
    liveOps.Answer({{200, R"({"config": {"variant_ids": ["b"], "config_hash": "spring", "conf": {"A": 1}}})"}});
    Do("wait 5");
    Quit();

    // The first start has stored the answer by now. With the server stopped, the hash and variant
    // in the event below can only come from that stored copy.
    liveOps.Stop();
    options.insert(options.end(), {"--now", "2026-01-02T12:00:00Z"});
    const DataNode event = AwaitEvent("session_played");
    EXPECT_EQ(event.Get<std::string>("sch"), "spring");
    EXPECT_EQ(event.Get<std::string>("varix_id"), R"(["b"])");
    Quit();
    EXPECT_THAT(LogText(), HasSubstr("Failed to fetch config due to network error: "));
}

TEST_F(Servers, WhileTheFirstRequestFailsTheCachedValuesAreInForce) {
    expectErrors = true;
    // The sale without a server sets the measure: the cached multiplier of 2 is in force. Both
    // failing servers must lead to the same money, since a start that dropped the cache would sell
    // at another value.
    const float offline = MoneyOfASaleAtDoubleValue({});
    liveOps.Answer({{503}});
    EXPECT_EQ(MoneyOfASaleAtDoubleValue({"--liveops-url", liveOps.Url()}), offline);
    liveOps.Answer({{500, "{}", Testing::LoopbackServer::Fault::Late}});
    EXPECT_EQ(MoneyOfASaleAtDoubleValue({"--liveops-url", liveOps.Url()}), offline);
    EXPECT_THAT(LogText(),
                HasSubstr("You're trying to access CAR_VALUE_MULTIPLIER Varix value before Varix is initialised."));
    EXPECT_THAT(ErrorsButFailedFetches(), IsEmpty());
}

TEST_F(Servers, ANewPlayerWhoseServerFailsPlaysOnTheShippedValues) {
    expectErrors = true;
    options = {"--liveops-url", liveOps.Url()};
    liveOps.Answer({{503}});
    Do("play 4 keep");
    EXPECT_THAT(Events(), Contains("InternalPackage:TimeRace:3:Enabled"));
    EXPECT_TRUE(IsVisible("timeRaceButton"));

    // The shipped dioramas pay a reward for each level built.
    Do("set Diorama_BuildPoints 100");
    Do("tap openDioramaButton");
    Do("wait 1");
    // The finger stays down while the next command waits, so building goes on until the reward
    // button shows.
    Do("down 0.5 0.86");
    Do("until chestRewardButton");
    Do("up");
    EXPECT_EQ(Text("chestRewardText"), "$4K");
    EXPECT_THAT(ErrorsButFailedFetches(), IsEmpty());
}

TEST_F(Servers, EventsOfAnOutageArriveAfterAKillWithTheirIds) {
    options = {"--analytics-url", analytics.Url()};
    analytics.Answer({{503}});
    // The server records a request even when it answers 503, so the id can be read from an attempt
    // that failed.
    const std::string id = AwaitEvent("new_install").Get<std::string>("eid");
    Do("network off");
    Do("wait 12");
    Kill();

    analytics.Answer({{200}});
    // Drops the failed attempts from before the kill. Otherwise AwaitEvent would return one of
    // those at once, and the test would not see what the new start sends.
    analytics.TakeRequests();
    const DataNode event = AwaitEvent("new_install");
    EXPECT_EQ(event.Get<std::string>("eid"), id);
    EXPECT_TRUE(event.Get<bool>("from_disk"));
}

}  // namespace
