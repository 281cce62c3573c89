/*
 * Pins the text forms of numbers and dates and the order in which Euler angles combine, by
 * comparing results with fixed strings and vectors. Parsers are fed both good and bad input, and
 * bad input must yield an empty result, not a partial one.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/date_time.hpp"
#include "engine/core/math.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/strings.hpp"

namespace {

using namespace Engine;

TEST(Formats, Numbers) {
    // The columns allow at most one decimal, at most two, and the shortest text. Trailing zeros
    // vanish, and -0.04 at one decimal is "0", not "-0". Rounding follows the decimal digits:
    // 1.005f is stored slightly below 1.005 yet gives 1.01.
    const std::tuple<float, const char*, const char*, const char*> cases[] = {
        {0, "0", "0", "0"},
        {1.15f, "1.2", "1.15", "1.15"},
        {1.005f, "1", "1.01", "1.005"},
        {-0.04f, "0", "-0.04", "-0.04"},
        {999.96f, "1000", "999.96", "999.96"},
        {1200000, "1200000", "1200000", "1200000"},
        {2.5e7f, "25000000", "25000000", "2.5E+07"}};
    for (const auto& [value, one, two, shortest] : cases) {
        EXPECT_EQ(FormatDecimals(value, 1), one);
        EXPECT_EQ(FormatDecimals(value, 2), two);
        EXPECT_EQ(FormatFloat(value), shortest);
    }
    EXPECT_EQ(FormatDecimals(1.5f, 1, Culture::FromLocale("de_DE.UTF-8")), "1,5");
    EXPECT_EQ(FormatGrouped(-123456, Culture::FromLocale("es-MX")), "-123,456");
}

TEST(Formats, ParsingRefusesWhatDoesNotFit) {
    EXPECT_EQ(ParseNumberList<int>(" +1, -2 ,3"), (std::vector{1, -2, 3}));
    for (const char* text : {"", "1,,2", "1.5", "2147483648", "1x", "+-1"})
        EXPECT_FALSE(ParseNumberList<int>(text)) << text;
    for (const char* text : {"nan", "inf", "1e99"}) EXPECT_FALSE(ParseNumber<float>(text)) << text;
    EXPECT_EQ(ToInt(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(std::nan("")), 0);
    // Inserted text is not scanned again, so the "{1}" put in for {0} stays. An index without an
    // argument and an unclosed brace stay too.
    EXPECT_EQ(FillIn("{1} {0} {2} {x", {"{1}", "b"}), "b {1} {2} {x");
}

TEST(Formats, APackedLocalDateKeepsItsInstant) {
    // POSIX counts offsets west of Greenwich, so CET-1 is one hour ahead of UTC. The C library
    // picks up the change through tzset.
    setenv("TZ", "CET-1", 1);
    tzset();
    const auto date = DateTime::Unpack("-8584343812854775808");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->Format("MM/dd/yyyy HH:mm:ss.fff"), "01/01/2026 01:00:00.000");
    EXPECT_EQ(DateTime::Parse("2026-01-01 01", "yyyy-MM-dd HH")->Pack(), "-8584343812854775808");
    for (const char* text : {"", "soon", "-1", "99999999999999999999"}) EXPECT_FALSE(DateTime::Unpack(text)) << text;
    EXPECT_FALSE(DateTime::Parse("2026-02-30", "yyyy-MM-dd"));
}

TEST(Angles, AreAppliedZThenXThenYAndReadBack) {
    // X turns up into forward, then Y turns forward into right. With Y first, up would stay up and
    // end as forward.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 0}) * kUp, kRight), 1e-5f);
    // Angles are read back within 0 to 360, so -30 returns as 330.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-30, 200, 45})), Vec3(330, 200, 45)), 1e-3f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 1e-3f);
}

}  // namespace
