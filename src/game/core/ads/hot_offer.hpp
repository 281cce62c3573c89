#pragma once

#include <cstdint>

namespace Game {

/// As a first threshold, turns hot offers off.
inline constexpr int kNeverHot = -1;

/// Whether the video offer of that number pays extra: the one at `firstThreshold`, and every `frequency` after it. A
/// `frequency` of 0 is only once.
constexpr bool IsHotOffer(int offerCount, int firstThreshold, int frequency) {
    if (firstThreshold == kNeverHot || offerCount < firstThreshold) return false;
    const std::int64_t since = std::int64_t{offerCount} - firstThreshold;
    return frequency == 0 ? since == 0 : since % frequency == 0;
}

}  // namespace Game
