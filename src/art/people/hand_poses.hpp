#pragma once

#include "art/people/hand_anatomy.hpp"

namespace Art {

enum class HandPose {
    Grip,       ///< Closed round the rim.
    Startled,   ///< Thrown up with the fingers spread.
    SnapReady,  ///< Raised, thumb pressed on the middle finger.
    Snapped,
    Display,  ///< Upright and open, its back towards -z.
};

/// The right hand, in the space of the wheel.
BodyPose PoseHand(HandPose pose, Gender gender);

/// How far a point in the space of the wheel is outside the gripped part of the rim.
float DistanceToRim(Vec3 point);

}  // namespace Art
