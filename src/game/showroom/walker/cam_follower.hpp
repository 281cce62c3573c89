#pragma once

#include "engine/scene/scene_object.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Trails a target at a fixed offset, without turning.
class CamFollower : public Component {
public:
    Ref<SceneObject> Target;
    float FollowSpeed = 8;  ///< The smoothing time, in frames.
    Vec3 FollowOffset{0};
    Vec3 velocity{0};

    /// Jumps to its place, for when the target has jumped.
    void Snap();

    void OnLateFrame() override;
};

}  // namespace Game
