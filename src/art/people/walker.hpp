#pragma once

#include "art/people/gender.hpp"
#include "art/prelude.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art {

/// The flag of a walker's animator: set, it walks on the spot at a pace for 4 to 5 units a second; clear, it idles.
inline constexpr const char* kWalkFlag = "Walk";

struct Walker {
    Ref<SceneObject> object;
    Ref<Animator> animator;
};

/// A figure 1.8 tall that stands on the origin of `parent` and faces +z. One draw call.
Walker BuildWalker(SceneObject& parent, Gender gender);

/// The same figure standing on a segway with both hands on its handlebar.
Walker BuildRider(SceneObject& parent, Gender gender);

/// Where a rider's right hand closes, from between its feet.
Vec3 RiderGrip();

}  // namespace Art
