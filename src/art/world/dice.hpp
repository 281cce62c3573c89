#pragma once

#include <cstdint>
#include <random>

namespace Art {

/// Chance for laying out scenery. It is apart from the game's random source, so the look of a cached mesh does not
/// depend on when it was built, and building it does not change the game.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    float Between(float low, float high) { return low + (high - low) * (generator_() >> 8) / float{1 << 24}; }

    template <class List>
    const auto& Pick(const List& list) {
        return list[generator_() % list.size()];
    }

private:
    std::mt19937 generator_;
};

}  // namespace Art
