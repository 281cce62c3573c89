#pragma once

#include <vector>

#include "art/people/gender.hpp"
#include "art/prelude.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art {

/// The triggers of a hand's animator. A hand that has let go stays off the wheel until it is told to be idle.
inline constexpr const char* kHandIdleTrigger = "Idle";
inline constexpr const char* kHandReleaseTrigger = "Release";
inline constexpr const char* kHandSnapTrigger = "ReleaseSuccess";

/// A hand and its forearm, in one draw call.
struct Hand {
    Ref<Animator> animator;  ///< On the hand's own object: hiding that hides all of it.
    /// One object for each glove; the hand wears the last one that is shown. Number 0, the bare hand, starts shown.
    std::vector<Ref<SceneObject>> gloves;
};

struct Hands {
    Hand left, right;
};

/// Adds a pair of hands that grip a steering wheel of `art/wheels` standing at the origin of `parent`. The arms reach
/// about 4 radii back and down, out of the driver's sight.
Hands BuildHands(SceneObject& parent, Gender gender);

/// The bare hand included.
int GloveCount();

/// A square picture of the glove on a hand, drawn from the model when it is first shown.
TexturePtr GloveIcon(Gender gender, int glove);

}  // namespace Art
