#include <algorithm>

#include "engine/storage/files.hpp"
#include "support/scenario.hpp"

namespace {

using namespace Engine;
using ::testing::HasSubstr;
using Programs = Testing::Scenario;

TEST_F(Programs, TheStoreKeepsItsTypesAcrossAKill) {
    for (const char* command : {"set A 5", "set B 5.0", "set C \"5 x\"", "wait 0.1"}) Do(command);
    Kill();
    EXPECT_EQ(Saved<int>("A"), 5);
    EXPECT_THROW(Saved<int>("B"), DataError);
    EXPECT_EQ(Saved<std::string>("C"), "5 x");
    EXPECT_EQ(Saved<int>("D"), std::nullopt);
    for (const char* command : {"fly", "wait", "wait soon", "set A [1]", "until nothing 0.1"})
        EXPECT_FALSE(Try(command));
}

TEST_F(Programs, TheGameRefusesInOneLineWhatItCannotStartWith) {
    Do("get A");
    const Testing::TemporaryDirectory scratch;
    const std::string free = scratch.Path() / "data";
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--data-dir", free, "--colour"}, "--colour"},
        {{"--data-dir", free, "--size", "big"}, "--size"},
        {{"--data-dir", "/dev/null/data"}, "Cannot write"},
        {{"--data-dir", dataDirectory.Path()}, "Another copy"},
        {{"--data-dir", free}, "No display"},
    };
    for (const auto& [arguments, reason] : cases) {
        std::vector<std::string> line{"env",
                                      "-u",
                                      "DISPLAY",
                                      "-u",
                                      "SDL_VIDEODRIVER",
                                      "WAYLAND_DISPLAY=none",
                                      "XDG_RUNTIME_DIR=" + free,
                                      Files::ProgramDirectory() / "showroom-sprint"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        const auto log = scratch.Path() / reason;
        EXPECT_EQ(Testing::ChildProcess(line, log).Finish(), 1);
        const std::string message = Files::Read(log);
        EXPECT_THAT(message, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

}  // namespace
