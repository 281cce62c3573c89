#pragma once

#include <array>

#include "art/prelude.hpp"
#include "engine/scene/scene_object.hpp"

/// The drag strip runs along +z with its surface at y = 0. The cars start with their middles at z = 0.
namespace Art {

/// From the centre line to the middle of each lane.
inline constexpr float kDragLaneOffset = 1.9f;
/// How far the strip is drawn without fog; a camera's far plane should reach it.
inline constexpr float kDragStripSight = 1300;

/// The track with its walls, stands, gantries and land, as one child of `parent`. The finish is `length` from the
/// start.
SceneObject& BuildDragStrip(SceneObject& parent, float length);

/// Red, yellow and green: each light is lit under a dark cover.
using StartLightCovers = std::array<Ref<SceneObject>, 3>;

/// The three lights, where the strip's start gantry carries them. They need no mesh, so they can be built before it.
StartLightCovers BuildStartLights(SceneObject& parent);

}  // namespace Art
