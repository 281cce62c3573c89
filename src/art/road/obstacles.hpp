#pragma once

#include "art/prelude.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/bounds.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art {

/// Something to steer round, or to pick up.
struct RoadPiece {
    Ref<SceneObject> root;
    Ref<SceneObject> body;   ///< All that shows: the child to slide, turn or throw.
    Bounds hitBox;           ///< Round what shows, in the body's space. It may be lower than a runner flies.
    Ref<Animator> animator;  ///< Only where the piece moves by itself, from its first frame.
};

/// A striped roadworks barrier, 2.4 wide.
RoadPiece BuildBarrier(SceneObject& parent);
/// 3 wide.
RoadPiece BuildSpeedBump(SceneObject& parent);
/// A plate, 2.4 wide, whose spikes rise and sink.
RoadPiece BuildGroundSpikes(SceneObject& parent);
RoadPiece BuildCone(SceneObject& parent);
/// A golden key that floats and turns in a glow.
RoadPiece BuildChestKey(SceneObject& parent);

}  // namespace Art
