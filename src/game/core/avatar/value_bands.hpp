#pragma once

#include <span>

namespace Game {

inline constexpr int kNoOverlay = -1;

/// What a range of worth earns. It reaches up to the next band's `from`.
struct ValueBand {
    float from;  ///< Before `CarValueMultiplier`.
    int wheel;
    int car;
    int overlay;  ///< The cover that fits the wheel, or `kNoOverlay`.
};

/// From cheap to dear; the cars' numbers are not quite in that order.
std::span<const ValueBand> ValueBands();
const ValueBand& BandOf(float worth, float multiplier);
/// The cover that a coating gate puts on that wheel, or `kNoOverlay`.
int OverlayOfWheel(int wheel);

/// The remote factor on every band and every level's economy. At least 1.
float CarValueMultiplier();

}  // namespace Game
