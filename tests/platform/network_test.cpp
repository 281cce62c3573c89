/*
 * Checks that loopback hosts alone count as being on this machine, and that a log file stays
 * within its byte limit, in whole lines, while it goes on taking new events.
 */
#include "engine/storage/files.hpp"
#include "engine/text/strings.hpp"
#include "platform/analytics/local_event_log.hpp"
#include "platform/network/reachability.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace Platform;
using LocalEventLogTest = Testing::EngineTest;

TEST(Reachability, OnlyLoopbackHostsAreOnThisMachine) {
    for (const char* url : {"http://127.0.0.1:8080", "https://LOCALHOST/x", "http://[::1]:1", "http://127.8.9.1"}) {
        EXPECT_TRUE(IsOnThisMachine(url)) << url;
        EXPECT_TRUE(ReachabilityProbe({"", url})());
    }
    // In the first two the loopback name is the start of a longer host, or the user part before
    // the @, so both lead to example.com.
    for (const char* url : {"http://127.0.0.1.example.com", "http://localhost@example.com", "http://10.0.0.1", ""}) {
        EXPECT_FALSE(IsOnThisMachine(url)) << url;
    }
}

TEST_F(LocalEventLogTest, StaysUnderItsLimitInWholeLinesAndKeepsTheNewest) {
    const auto file = dataDirectory.Path() / "log.jsonl";
    LocalEventLog log(file, 2000);
    for (int i = 0; i < 100; ++i) {
        log.Append("analytics", "design_event", "Tick", {{"i", i}});
        // The size is taken once the workers are idle, so that no append is still under way.
        ASSERT_TRUE(Engine::Workers::WaitUntilIdle(std::chrono::seconds(30)));
        ASSERT_LE(file_size(file), 2000);
    }
    // Without the trim, the last line break would leave an empty line at the end, which fails both
    // matchers.
    const auto lines = Engine::Split(Engine::Trim(Engine::Files::Read(file)), '\n');
    EXPECT_GT(lines.size(), 5);
    EXPECT_THAT(lines, testing::Each(testing::StartsWith(R"({"time":"2026-01-01T12:00:00.000Z","service")")));
    EXPECT_THAT(lines.back(), testing::EndsWith(R"("name":"Tick","data":{"i":99}})"));
}

}  // namespace
