#pragma once

#include <string>
#include <vector>

#include "art/geometry/mesh_builder.hpp"

// What `assets/dioramas.json` describes. A diorama is a round plot with its top at y = 0, seen from -z.
namespace Art {

inline constexpr float kDioramaRadius = 5;

/// Draws something standing on the origin, with its front towards -z.
using DrawDioramaModel = std::function<void(MeshBuilder&, Color)>;

struct DioramaPiece {
    DrawDioramaModel draw;
    Color color;  ///< The model's main one.
    Vec3 position{0};
    float yaw = 0;
    float scale = 1;
    float shade = 1.25f;  ///< The dark patch under it, as a share of its width and depth.
    // Its motion once it is built.
    Vec3 spin{0};   ///< Degrees a second.
    float bob = 0;  ///< Units each way.
};

struct DioramaStage {
    Vec3 focus{0};  ///< Where build points fly to.
    Vec3 tag{0};    ///< Where its progress is shown.
    std::vector<DioramaPiece> pieces;
};

struct DioramaPlan {
    std::string name;
    std::string titleKey;
    Color skyTop, skyBottom;
    std::vector<DioramaPiece> ground;  ///< There from the start.
    std::vector<DioramaStage> stages;
};

std::vector<DioramaPlan> LoadDioramaPlans();

/// The piece about its own origin, at its scale.
MeshPtr DioramaPieceMesh(const DioramaPiece& piece);
/// All of the ground, in place.
MeshPtr DioramaGroundMesh(const DioramaPlan& plan);
/// A wall of sky, from -1 to 1 in x and y.
MeshPtr DioramaSkyMesh(const DioramaPlan& plan);
MeshPtr DioramaCloudMesh();

}  // namespace Art
