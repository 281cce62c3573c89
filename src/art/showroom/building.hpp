#pragma once

#include "art/prelude.hpp"
#include "engine/core/color.hpp"
#include "engine/scene/scene_object.hpp"

// The showroom's building: a long, roofless hall along +z, with its floor at y = 0 and an aisle down x = 0. Like every
// piece of the showroom, these make their meshes when they are first active.
namespace Art::Hall {

inline constexpr float kRowLength = 7.6f;   ///< A row has a place on each side of the aisle.
inline constexpr float kGateLength = 4.4f;  ///< Between two sections.
inline constexpr float kPorchLength = 5.5f;
inline constexpr float kFloorHalfWidth = 9;
/// A ledge for display cars runs along each wall.
inline constexpr float kLedgeMiddle = 10.4f, kLedgeHeight = 0.7f;
inline constexpr float kDoorHalfWidth = 2.4f;
/// The sign on an arch is a board of this size, with its face at `kArchSign`.
inline const Vec2 kArchSignSize{6.4f, 1.3f};
inline const Vec3 kArchSign{0, 5.1f, -0.3f};

// Each of these begins at the origin of `parent`.

/// The door, with the street in front of it; `kPorchLength` long.
void BuildPorch(SceneObject& parent, Color accent);
/// Floor and walls.
void BuildRows(SceneObject& parent, int rowCount, Color accent);
/// An arch between planters, which leave the door's width free; `kGateLength` long, with the arch in the middle.
void BuildGate(SceneObject& parent, Color accent);
/// The back wall, with a sign as on an arch.
void BuildEndWall(SceneObject& parent, Color accent);

/// Posts and ropes across the door's width.
SceneObject& BuildRopeBarrier(SceneObject& parent);
/// A flat arrow head, one unit wide and thin along the z that it points along. Its colour's alpha fades it.
SceneObject& BuildFloorArrow(SceneObject& parent, Color color);

}  // namespace Art::Hall
