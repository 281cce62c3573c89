#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace Engine {

/// A small seeded generator that gives the same numbers on every machine. Art and effects keep their own, so that
/// what is drawn never changes what happens.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t NextBits();
    /// In [0, 1).
    float Value();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

/// The running application's one source of chance. Main thread only.
namespace Random {
RandomSource& Source();
inline float Value() { return Source().Value(); }
inline int Range(int min, int max) { return Source().Range(min, max); }
inline float Range(float min, float max) { return Source().Range(min, max); }
}  // namespace Random

}  // namespace Engine
