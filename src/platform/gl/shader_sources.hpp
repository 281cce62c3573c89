#pragma once

#include "platform/gl/shader.hpp"

namespace Platform {

/// Every shader writes display colour with premultiplied alpha; an additive one writes an alpha of 0.

enum MeshFeature : unsigned {
    kMeshLit = 1 << 0,
    kMeshGloss = 1 << 1,
    kMeshTexture = 1 << 2,
    kMeshPattern = 1 << 3,
    kMeshShadow = 1 << 4,
    kMeshPoints = 1 << 5,
    kMeshBlend = 1 << 6,
    kMeshCut = 1 << 7,
    kMeshGhost = 1 << 8,
    kMeshTwoSided = 1 << 9,
    kMeshMatte = 1 << 10,  ///< Instead of `kMeshLit`: lit at the vertices, by daylight alone.
};
extern const ShaderSource kMeshShader;

enum ListFeature : unsigned {
    kListTexture = 1 << 0,
    kListGlyph = 1 << 1,
    kListRecolor = 1 << 2,
    kListClip = 1 << 3,
    kListMask = 1 << 4,
    kListFog = 1 << 5,
};
extern const ShaderSource kListShader;

extern const ShaderSource kSkyShader;
extern const ShaderSource kDepthShader;

}  // namespace Platform
