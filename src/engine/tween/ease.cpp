/*
 * Turns the elapsed fraction of a motion into paced progress: the enum's value picks a base curve
 * from a table and the form in which it is played, so the table, the forms and `Ease` must keep
 * the same order.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>

#include "engine/core/math.hpp"

namespace Engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

// Parabolas that meet at 1, since 7.5625 is 2.75 squared: at t = 1/2.75 the first gives 1 and the
// second 0.25 + 0.75.
float BounceOut(float t) {
    const auto arc = [t](float peak, float height) {
        const float fromPeak = t - peak / 2.75f;
        return 7.5625f * fromPeak * fromPeak + height;
    };
    if (t < 1.0f / 2.75f) return arc(0.0f, 0.0f);
    if (t < 2.0f / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The `In` form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)); },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return -std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * 2.0f * kPi / 0.3f); },
    [](float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); },
    [](float t) { return 1.0f - BounceOut(1.0f - t); },
};

enum Form { kIn, kOut, kInOut, kFormCount };

static_assert(kFamilies.size() * kFormCount == static_cast<std::size_t>(Ease::Linear));

}  // namespace

float Eased(Ease ease, float t) {
    // Some curves miss their ends: the exponential one would give 2^-10 at 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;

    const auto index = static_cast<std::size_t>(ease);
    // `InOutCubic` is 8: 8 / 3 picks entry 2, the cubic, and 8 % 3 is `kInOut`.
    const auto in = kFamilies[index / kFormCount];
    if (index % kFormCount == kIn) return in(t);
    if (index % kFormCount == kOut) return 1.0f - in(1.0f - t);
    // Two half-height copies meet at 0.5: `InOutQuad` gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

}  // namespace Engine
