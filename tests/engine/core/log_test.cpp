/*
 * Checks the two ways text is made fit for the log: Outside for single pieces of foreign text, and
 * the sink's view of whole messages.
 */
#include "engine/core/log.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Engine;

TEST(LogTest, OutsideTextIsEscapedAndCutAtACharacter) {
    const struct {
        std::string text;
        // Counted in bytes, but a character is not split: a limit of 3 falls inside the first
        // two-byte letter, so 4 bytes are kept. In the last case no character ever starts, and the
        // search for a boundary gives up at 12 bytes.
        std::size_t limit;
        std::string logged;
    } cases[] = {
        {"plain text", 200, "plain text"},
        {"a\nerror: forged\r", 200, R"(a\x0aerror: forged\x0d)"},
        {"\x1b[31mred\x7f\t", 200, R"(\x1b[31mred\x7f\x09)"},
        {"\xc2\x9b"
         "2J \xc3\xa9",
         200, "\\u009b2J \xc3\xa9"},
        {"abcdef", 4, "abcd... (6 bytes in all)"},
        {"ab\xc3\xa9\xc3\xa9", 3, "ab\xc3\xa9... (6 bytes in all)"},
        {std::string(1 << 20, '\x80'), 4, std::string(12, '\x80') + "... (1048576 bytes in all)"},
    };
    for (const auto& [text, limit, logged] : cases) EXPECT_EQ(Log::Outside(text, limit), logged) << text.substr(0, 20);
}

TEST(LogTest, AMessageKeepsItsLinesButNoOtherControlAndIsCut) {
    std::vector<std::string> written;
    Log::SetSink([&](Log::Level, std::string_view message) { written.emplace_back(message); });
    Log::Info("one\ntwo\x1b[0m");
    Log::Info("{}", std::string(Log::kMessageLimit + 1, 'z'));
    // The sink refers to the local vector, so it has to be removed before the test returns.
    Log::SetSink(nullptr);
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0], R"(one
two\x1b[0m)");
    EXPECT_EQ(written[1], std::string(Log::kMessageLimit, 'z') + "... (4097 bytes in all)");
}

}  // namespace
