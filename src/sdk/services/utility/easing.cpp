#include "sdk/services/utility/easing.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace Tavrin::Easing {
namespace {

/// A wave that is -1 at 0 and dies away on both sides.
float Ringing(float t) { return std::exp2(-10 * std::abs(t)) * std::sin((t - 0.1f) * 5 * Engine::kPi); }

float DeepBackIn(float t) {
    constexpr float kOvershoot = 2.5949095f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float BackInOut(float t) { return t < 0.5f ? 0.5f * DeepBackIn(2 * t) : 1 - 0.5f * DeepBackIn(2 - 2 * t); }

float ElasticIn(float t) { return t == 0 || t == 1 ? t : -Ringing(t - 1); }

float ElasticOut(float t) { return t == 0 || t == 1 ? t : Ringing(t) + 1; }

float ElasticInOut(float t) { return t < 0.5f ? -0.5f * Ringing(2 * t - 1) : 0.5f * Ringing(2 * t - 1) + 1; }

}  // namespace Tavrin::Easing
