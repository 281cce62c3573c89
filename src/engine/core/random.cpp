/*
 * Draws numbers from one 64-bit state that each call to NextBits advances, so the order of draws
 * decides the results.
 */
#include "engine/core/random.hpp"

#include "engine/core/runtime.hpp"

namespace Engine {

std::uint64_t RandomSource::NextBits() {
    // SplitMix64.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// 24 bits fit a float exactly, so the largest result stays below 1.
float RandomSource::Value() { return static_cast<float>(NextBits() >> 40) / (1 << 24); }

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float RandomSource::Range(float min, float max) { return Lerp(min, max, Value()); }

RandomSource& Random::Source() { return Service<RandomSource>(); }

}  // namespace Engine
