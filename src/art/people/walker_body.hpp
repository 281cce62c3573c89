#pragma once

#include "art/people/gender.hpp"
#include "art/people/skin.hpp"

/// The walker at rest stands on the origin and faces +z, arms hanging.
namespace Art {

/// Each bone of the left side follows its twin on the right.
enum WalkerBone {
    kHips,
    kChest,
    kHead,
    kPonytail,
    kUpperArm,
    kLowerArm = kUpperArm + 2,
    kThigh = kLowerArm + 2,
    kShin = kThigh + 2,
    kFoot = kShin + 2,
};

/// The middle of the right hand.
inline const Vec3 kWalkerPalm{0.29f, 0.595f, 0};

const Skeleton& WalkerSkeleton();

/// Made on first use and kept.
const Skin& WalkerSkin(Gender gender);

}  // namespace Art
