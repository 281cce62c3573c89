#pragma once

#include <array>

#include "art/people/clay.hpp"
#include "art/people/gender.hpp"
#include "art/people/skin.hpp"

/// The right hand at rest lies flat and spread: wrist at the origin, fingers along +z, back towards +y, thumb towards
/// -x. Lengths are in radii of the steering wheel. The left hand is its mirror image.
namespace Art {

inline constexpr int kPalmBone = 0, kForearmBone = 1;
inline constexpr int kThumb = 0, kDigitCount = 5, kDigitSegments = 3;

/// A thumb or a finger: three segments in a straight line.
struct Digit {
    Vec3 root{0};
    float splay = 0;  ///< Degrees from +z towards +x.
    std::array<float, kDigitSegments> lengths{};
    float rootRadius = 0, tipRadius = 0;

    Vec3 Direction() const;
    /// Joint 0 is the root; joint 3 is the centre of the tip.
    Vec3 Joint(int joint) const;
    Limb Segment(int segment, Gender gender) const;
};

/// Thumb first.
const std::array<Digit, kDigitCount>& Digits();
constexpr int DigitBone(int digit, int segment) { return 2 + digit * kDigitSegments + segment; }
const Skeleton& HandSkeleton();

/// A factor of every thickness.
float HandGirth(Gender gender);

/// The bare hand and wrist, in white. Made once.
const Mesh& HandFlesh(Gender gender);

/// The digit that a point of the hand belongs to, or lies nearest.
int NearestDigit(Vec3 point);
/// How far along its digit a point lies, from where the digit leaves the palm; negative on the palm.
float ReachAlongDigit(Vec3 point);
Binding BindToHand(Vec3 point);

}  // namespace Art
