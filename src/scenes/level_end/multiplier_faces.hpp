#pragma once

#include <vector>

#include "art/theme/palette.hpp"
#include "engine/render/sprite.hpp"
#include "scenes/prelude.hpp"

// The painted pictures of the two multiplier screens. Each is a square with the axle in its middle, and is painted
// when it is first drawn.
namespace Scenes::LevelEnd {

inline constexpr float kFaceSize = 440;
/// From the axle to the middle of a multiplier's label.
inline constexpr float kLabelRadius = 136;

/// Eight sectors in two alternating tones, the first of which starts at the top, in a rim with bulbs.
Sprite WheelFace(Tone first, Tone second, Tone rim);
/// One golden sector of the wheel, pointing up.
Sprite BestSlice();
/// The upper half of a ring, in equal parts from left to right.
Sprite DialFace(std::vector<Tone> parts);
/// It points up.
Sprite DialNeedle();

}  // namespace Scenes::LevelEnd
