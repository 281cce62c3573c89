/*
 * Compares Slerp with worked points, including inputs where no single direction of turning exists.
 */
#include "engine/core/math.hpp"

#include <gtest/gtest.h>

#include "support/vector_matchers.hpp"

namespace {

using namespace Engine;

TEST(MathTest, SlerpTurnsAboutTheOriginAndGoesStraightWhereThereIsNoDirection) {
    // Halfway between lengths 2 and 4 the length is 3, and at 45 degrees each part is 3 / sqrt(2)
    // = sqrt(4.5). Parallel vectors and a zero vector fall back to a straight line.
    const struct {
        Vec3 from, to;
        float t;
        Vec3 expected;
    } cases[] = {
        {{2, 0, 0}, {0, 0, 4}, 0, {2, 0, 0}},
        {{2, 0, 0}, {0, 0, 4}, 1, {0, 0, 4}},
        {{2, 0, 0}, {0, 0, 4}, 0.5f, Vec3(std::sqrt(4.5f), 0, std::sqrt(4.5f))},
        {{1, 1, 0}, {3, 3, 0}, 0.5f, {2, 2, 0}},
        {{0, 0, 0}, {0, 2, 0}, 0.25f, {0, 0.5f, 0}},
    };
    for (const auto& [from, to, t, expected] : cases) {
        const Vec3 found = Slerp(from, to, t);
        EXPECT_LT(glm::distance(found, expected), 1e-4f)
            << ::testing::PrintToString(from) << " to " << ::testing::PrintToString(to) << " at " << t << ": "
            << ::testing::PrintToString(found);
    }
    // Opposite ends: halfway lies across both, at the mean length.
    const Vec3 across = Slerp({1, 0, 0}, {-3, 0, 0}, 0.5f);
    EXPECT_NEAR(glm::length(across), 2, 1e-4f);
    // Any direction square to both ends is acceptable, so the test fixes just the length and the
    // missing x.
    EXPECT_NEAR(across.x, 0, 1e-4f);
}

}  // namespace
