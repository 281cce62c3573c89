/*
 * Maps a worth to the wheel, car and cover it earns, through one table sorted by rising threshold.
 * BandOf searches it by worth, OverlayOfWheel by wheel.
 */
#include "game/core/avatar/value_bands.hpp"

#include <algorithm>

#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/prelude.hpp"

namespace Game {
namespace {

// Rows must rise by their first number, and rows that share a wheel must share its cover, because
// OverlayOfWheel stops at the first: wheel 2 stands at 6,000 and 20,000, both with cover 0.
constexpr ValueBand kBands[] = {
    {0, 0, 0, 0},           {6'000, 2, 1, 0},     {10'000, 1, 2, 0},    {13'500, 24, 3, 0},
    {20'000, 2, 4, 0},      {30'000, 3, 5, 4},    {33'000, 23, 6, 0},   {50'000, 4, 7, 0},
    {55'000, 5, 8, 4},      {60'000, 6, 9, 1},    {70'000, 7, 10, 0},   {75'000, 8, 11, 4},
    {80'000, 8, 12, 4},     {90'000, 11, 13, 4},  {100'000, 9, 14, 3},  {120'000, 10, 15, 4},
    {130'000, 22, 16, 10},  {150'000, 11, 17, 4}, {175'000, 12, 18, 4}, {250'000, 13, 19, 4},
    {290'000, 18, 20, 6},   {310'000, 17, 21, 5}, {350'000, 14, 22, 2}, {370'000, 21, 23, 9},
    {450'000, 25, 24, 11},  {480'000, 27, 31, 0}, {500'000, 20, 25, 8}, {550'000, 15, 26, 0},
    {580'000, 15, 27, 0},   {650'000, 19, 28, 7}, {750'000, 26, 30, 0}, {1'000'000, 16, 29, kNoOverlay},
    {1'200'000, 28, 32, 8},
};

/// Its cover comes only with a change of band.
constexpr int kWheelThatGatesLeaveBare = 25;

}  // namespace

std::span<const ValueBand> ValueBands() { return kBands; }

const ValueBand& BandOf(float worth, float multiplier) {
    const ValueBand* found = kBands;
    for (const ValueBand& band : kBands) {
        // The last match wins. A worth of 14,000 lands in the 13,500 band at multiplier 1, but in
        // the 6,000 band at 2, where 10,000 has become 20,000. A negative worth keeps the first
        // band.
        if (worth >= band.from * multiplier) found = &band;
    }
    return *found;
}

int OverlayOfWheel(int wheel) {
    const ValueBand* band = std::ranges::find(kBands, wheel, &ValueBand::wheel);
    return band == std::end(kBands) || wheel == kWheelThatGatesLeaveBare ? kNoOverlay : band->overlay;
}

float CarValueMultiplier() {
    constexpr int kMost = std::numeric_limits<int>::max();
    return static_cast<float>(InRange("CAR_VALUE_MULTIPLIER", DVR::CAR_VALUE_MULTIPLIER(), {.min = 1, .max = kMost}));
}

}  // namespace Game
