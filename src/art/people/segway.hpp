#pragma once

#include "art/prelude.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art {

/// The segway's origin is the middle of its axle, this far above the ground.
inline constexpr float kSegwayAxleHeight = 0.33f;

struct Segway {
    Ref<SceneObject> object;
    Ref<SceneObject> maleRider, femaleRider;  ///< Under `object`, hidden.
};

/// It faces its own -x: a turn of 90 degrees about y points it along its parent's +z, and a turn about z leans it
/// forward. Its wheels roll as it moves. About 1.2 wide and 1.35 tall.
Segway BuildSegway(SceneObject& parent);

}  // namespace Art
