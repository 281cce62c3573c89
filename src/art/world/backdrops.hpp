#pragma once

#include "art/prelude.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art {

/// What rings the horizon. Each backdrop stays centred on the main camera, beyond the fog and within 330 units, and
/// takes on the fog's colour, so any of them suits any sky.

SceneObject& BuildClouds(SceneObject& parent);
SceneObject& BuildSkyline(SceneObject& parent);
/// With hot-air balloons.
SceneObject& BuildMountains(SceneObject& parent);

}  // namespace Art
