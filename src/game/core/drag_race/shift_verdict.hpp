#pragma once

// Needle angles are local z rotations in 0 to 360: the needle starts at 80, on the left, passes 0 at the top and ends
// at 280.
namespace Game {

inline constexpr float kNeedleStart = 80;
inline constexpr float kNeedleEnd = 280;
/// The green window, in degrees clockwise from the top.
inline constexpr float kGreenFrom = 25;
inline constexpr float kGreenTo = 55;

/// What comes of a gear change.
struct ShiftVerdict {
    bool perfect;
    float needleDrop;       ///< The angle to which the needle falls back.
    float reachTimeChange;  ///< Seconds added to the new gear's run-up.
    float midPitch;         ///< To which the engine's pitch falls.
};

/// Degrees clockwise from the top, in 0 to 360: the left of the dial is 280 and more.
constexpr float PastTheTop(float needleAngle) { return needleAngle > 0 ? 360 - needleAngle : 0; }

constexpr ShiftVerdict JudgeShift(float needleAngle) {
    const float past = PastTheTop(needleAngle);
    if (past > kGreenTo) return {false, 30, 2, 1.7f};
    if (past > kGreenFrom) return {true, 40, -1, 1.3f};
    return {false, 60, 2, 2};
}

}  // namespace Game
