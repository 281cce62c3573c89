#pragma once

#include "art/world/landscape.hpp"
#include "engine/scene/scene_object.hpp"

/// The road kit. The road runs along +z with its surface at y = 0, and whatever stands on it is read from -z. Every
/// builder adds one child to `parent`, at its origin, and adds no rules: no tags, colliders or game components.
namespace Art {

inline constexpr float kRoadWidth = 7.5f;
inline constexpr float kRoadSegmentLength = 15.0f;

/// A straight road from a little behind the origin to z = `length`, with the land on both sides, 260 units wide each
/// way. It ends exactly there when `length` is a whole number of segments, and otherwise with the segment after.
SceneObject& BuildRoad(SceneObject& parent, float length, const Landscape& landscape);

/// Lit arrows on the road and hoops over it, from the origin to z = `length`.
SceneObject& BuildSpeedZone(SceneObject& parent, float length);

}  // namespace Art
