/*
 * Feeds a governor runs of frames that take the same time and checks the samples and shadows it
 * leaves in the quality after each run. One governor and one quality last through a test, so a
 * step starts from what the steps before it left, and the order of the table is part of the test.
 */
#include "platform/gl/quality_governor.hpp"

#include <gtest/gtest.h>

namespace Platform {
namespace {

// At 60 frames a second a frame has 16.7 ms.
constexpr double kBudget = 1000.0 / 60;

TEST(QualityGovernorTest, QualityFallsWhileFramesMissTheFrameRateAndComesBackMoreWarilyEachTime) {
    const struct {
        const char* story;
        int frames;
        double milliseconds;
        int samples;
        bool shadows;
    } steps[] = {
        {"a stumble", 19, 200, 4, true},
        {"a good pace", 1000, 15, 4, true},
        {"a little too slow for the frame rate", 20, 20, 1, true},
        {"still slow", 20, 20, 1, false},
        {"no room to spare", 1000, 15, 1, false},
        {"quick", 120, 5, 1, true},
        {"slow again", 20, 20, 1, false},
        {"quick for as long as before", 120, 5, 1, false},
        {"quick for twice as long", 120, 5, 1, true},
        {"room for shadows but not for twice the frame", 10000, 9, 1, true},
        {"quick for good", 1000, 5, 4, true},
    };
    // Made once for all steps: 120 quick frames bring shadows back after the first fall, but it
    // takes 240 after the second.
    QualityGovernor governor;
    RenderQuality quality;
    for (const auto& step : steps) {
        for (int i = 0; i < step.frames; ++i) governor.Judge(step.milliseconds, kBudget, quality);
        EXPECT_EQ(quality.samples, step.samples) << step.story;
        EXPECT_EQ(quality.shadows, step.shadows) << step.story;
    }
}

TEST(QualityGovernorTest, AFrameRateAskedForLowerLeavesSlowerFramesAlone) {
    QualityGovernor governor;
    RenderQuality quality;
    // The budget is 33.3 ms here, so 20 ms fits.
    for (int i = 0; i < 1000; ++i) governor.Judge(20, 1000.0 / 30, quality);
    EXPECT_EQ(quality.samples, 4);
    EXPECT_TRUE(quality.shadows);
}

}  // namespace
}  // namespace Platform
