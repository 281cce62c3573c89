#pragma once

#include <functional>

#include "art/prelude.hpp"
#include "engine/render/mesh.hpp"

/// Modelling in signed distances, for flesh: shapes melt into each other instead of meeting at a seam.
namespace Art {

/// How far a point is outside a shape; negative inside.
using DistanceField = std::function<float(Vec3)>;

/// A rod with round ends whose radius changes along it.
struct Limb {
    Vec3 from{0}, to{0};
    float fromRadius = 0, toRadius = 0;

    float DistanceTo(Vec3 point) const;
};

/// The union of two distances, with the crease between them filled to about `fillet`.
float Melt(float a, float b, float fillet);

/// The surface of `field` between the corners `low` and `high`, as a smooth white mesh of squares about `cell` wide.
/// It is left open where it leaves that box.
Mesh MouldClay(const DistanceField& field, Vec3 low, Vec3 high, float cell);

}  // namespace Art
