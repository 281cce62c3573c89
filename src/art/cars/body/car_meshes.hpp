#pragma once

#include "art/cars/car_design.hpp"
#include "engine/render/mesh.hpp"

namespace Art {

/// The meshes of one model at one level of detail, in the car's space.
/// From afar nothing moves, so everything but the glass is in `body` and the other pointers are null.
struct CarMeshes {
    MeshPtr body;
    MeshPtr glass;
    MeshPtr lamps;
    MeshPtr door;
    MeshPtr doorGlass;  ///< Null on an open car.
    MeshPtr seat;
    MeshPtr steeringWheel;
    Vec3 headlampGlow{0};  ///< On the right.
    Vec3 tailLampGlow{0};
};

/// Builds them anew. `stockRim` is used only from afar, where the wheels are part of the body.
CarMeshes BuildCarMeshes(const CarDesign& design, const RimDesign& stockRim, Detail detail);

}  // namespace Art
