#pragma once

#include "art/geometry/mesh_builder.hpp"
#include "art/wheels/wheel_design.hpp"

/// The pieces that a steering wheel's mesh is put together from.
namespace Art {

inline constexpr float kSpokeDepth = 0.02f;  ///< z of the spokes' middle.
inline constexpr float kHubFace = -0.14f;    ///< z of the side of the hub that the driver sees.

/// A length of tube over the rim, with rounded ends unless it is closed.
void AddRimTube(MeshBuilder& mesh, const RimShape& rim, const RimShape::Arc& arc, float thickness);

void AddRim(MeshBuilder& mesh, const WheelDesign& wheel);
void AddSpokes(MeshBuilder& mesh, const WheelDesign& wheel);
void AddHub(MeshBuilder& mesh, const WheelDesign& wheel);
void AddExtra(MeshBuilder& mesh, const WheelDesign& wheel, WheelExtra extra);

/// A cut stone whose table faces -z.
void AddGem(MeshBuilder& mesh, Vec3 position, float radius);

}  // namespace Art
