#include "platform/gl/quality_governor.hpp"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(QualityGovernorTest, QualityFallsWhileFramesStaySlowAndComesBackMoreWarilyEachTime) {
    const struct {
        const char* story;
        int frames;
        double milliseconds;
        int samples;
        bool shadows;
    } steps[] = {
        {"a stumble", 19, 200, 4, true},
        {"a good pace", 1000, 15, 4, true},
        {"slow", 20, 40, 4, false},
        {"still slow", 20, 40, 1, false},
        {"no room to spare", 1000, 15, 1, false},
        {"quick", 120, 5, 4, false},
        {"slow again", 20, 40, 1, false},
        {"quick for as long as before", 120, 5, 1, false},
        {"quick for twice as long", 120, 5, 4, false},
        {"quick for good", 1000, 5, 4, true},
    };
    QualityGovernor governor;
    RenderQuality quality;
    for (const auto& step : steps) {
        for (int i = 0; i < step.frames; ++i) governor.Judge(step.milliseconds, quality);
        EXPECT_EQ(quality.samples, step.samples) << step.story;
        EXPECT_EQ(quality.shadows, step.shadows) << step.story;
    }
}

}  // namespace
}  // namespace Platform
