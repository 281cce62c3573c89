#pragma once

#include "art/cars/body/bodywork.hpp"

// What every car has, whatever its features.

namespace Art {

/// The cabin's rows of `v` between which its windows lie.
inline constexpr Vec2 kWindowBand{0.14f, 0.585f};

/// Cuts the wheel arches and closes the car from below.
void BuildUnderside(Bodywork& car);

/// Cuts and glazes the windows, and hangs the mirrors.
void BuildWindows(Bodywork& car);

/// Sinks the cockpit, and furnishes all but the driver's seat and the steering wheel.
void BuildInterior(Bodywork& car);
/// `foot` is the point on the floor under the sitter's hips.
void DrawSeat(MeshBuilder& builder, const Bodywork& car, Vec3 foot);
void DrawSteeringWheel(MeshBuilder& builder, const Bodywork& car);

/// Draws the doors' seams and handles, and closes the faces that show when one opens.
void BuildDoors(Bodywork& car);

}  // namespace Art
