#pragma once

#include "art/cars/body/hull.hpp"
#include "art/geometry/mesh_builder.hpp"

// An axle's two wheels are drawn together, in a frame whose z runs along the axle towards the car's left.
// Turning that frame about z by a negative angle rolls them forward.

namespace Art {

inline constexpr Vec3 kAxleAngles{0, -90, 0};

Vec3 AxleCentre(const Hull& car, int axle);
Mat4 AxleFrame(const Hull& car, int axle);

void DrawTyres(MeshBuilder& builder, const Hull& car, int axle, Detail detail);
/// `standOff` moves the rims outward, in metres, to cover others that cannot be taken off.
void DrawRims(MeshBuilder& builder, const Hull& car, int axle, const RimDesign& rim, Detail detail, float standOff = 0);

/// One wheel of radius 1 on its own, facing +z.
void DrawLooseWheel(MeshBuilder& builder, const RimDesign& rim);

}  // namespace Art
