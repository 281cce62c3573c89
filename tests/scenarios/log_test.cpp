#include "engine/text/strings.hpp"
#include "support/matchers.hpp"
#include "support/scenario.hpp"

namespace {

using namespace Testing::Matchers;

class Log : public Testing::Scenario {};

// A cached configuration is a file that anyone could have written, and a server's values land in it as they came.
TEST_F(Log, ValuesFromOutsideCanNeitherForgeNorColourNorFloodIt) {
    const std::string hostile = R"(x\ninfo: forged\u001b[31m)";
    OverrideRemoteValues(R"({"TIMERACE_REWARDS": ")" + hostile + R"(", "DIORAMA_SIZE_AND_ORDER": ")" + hostile +
                         std::string(1 << 15, 'y') + R"("})");
    expectErrors = true;
    Do("wait 3");
    Quit();

    const std::vector<std::string> lines = Engine::Split(LogText(), '\n');
    EXPECT_THAT(lines, Each(AllOf(Not(HasSubstr("\x1b")), Not(StartsWith("info: forged")), SizeIs(testing::Lt(5000)))));
    EXPECT_THAT(lines,
                Contains(StartsWith(R"(error: The time race can't use TIMERACE_REWARDS "x\x0ainfo: forged\x1b[31m")")));
    EXPECT_THAT(lines,
                Contains(AllOf(StartsWith(R"(info: Initializing Diorama Manager with config: x\x0ainfo: forged)"),
                               HasSubstr("yyy... (32787 bytes in all)"))));
}

}  // namespace
