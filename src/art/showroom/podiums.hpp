#pragma once

#include "art/prelude.hpp"
#include "engine/core/color.hpp"
#include "engine/scene/scene_object.hpp"

// What cars stand on. Each is a new child of `parent`, centred on its origin.
namespace Art::Hall {

inline constexpr float kPodiumRadius = 3;
inline constexpr float kPodiumHeight = 0.42f;
inline constexpr float kDisplayStandHeight = 0.2f;

/// A round podium in a pool of its own light.
SceneObject& BuildPodium(SceneObject& parent, Color accent);
/// The dashed outline on the floor where one can be had.
SceneObject& BuildPodiumOutline(SceneObject& parent);
/// A patterned top, for the turning plate of a podium: `parent` is `kPodiumHeight` up.
SceneObject& BuildTurntable(SceneObject& parent, Color accent);
/// A curved backdrop with lights and tools, around the side of a podium that faces away from `parent`'s -z.
SceneObject& BuildTuningStudio(SceneObject& parent, Color accent);
/// The same backdrop in the manner of a stage, with stars.
SceneObject& BuildStarStage(SceneObject& parent);

/// For a car at about half size, along z.
SceneObject& BuildDisplayStand(SceneObject& parent, Color accent);
/// A covered car of that size.
SceneObject& BuildDustSheet(SceneObject& parent, Color accent);

}  // namespace Art::Hall
