#pragma once

#include <vector>

#include "art/prelude.hpp"
#include "engine/render/mesh_view.hpp"

/// Steering wheels stand round the origin of the xy plane with a radius of 1 and face the driver at -z; scale and tilt
/// their parent. Each wheel and each overlay is one draw call.
namespace Art {

inline constexpr int kWheelOverlayCount = 12;

enum class WheelCoating { Leather, Pink, Carbon };

struct SteeringWheels {
    std::vector<Ref<SceneObject>> models;  ///< In the order of `assets/wheels/wheels.json`.
    /// Covers that fit over the rim, one for each shape of rim. They share one material, whose texture is the coating.
    std::vector<Ref<MeshView>> overlays;
    std::vector<TexturePtr> coatings;  ///< By `WheelCoating`.
};

/// Adds every wheel and overlay as a hidden child of `parent`, at scale 1.
SteeringWheels BuildSteeringWheels(SceneObject& parent);

MeshPtr SteeringWheelMesh(int wheel);
MeshPtr WheelOverlayMesh(int overlay);
TexturePtr WheelCoatingTexture(WheelCoating coating);

}  // namespace Art
