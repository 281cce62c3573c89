#pragma once

#include "platform/gl/shader.hpp"

namespace Platform {

/// Every shader writes display colour with premultiplied alpha; an additive one writes an alpha of 0.

/// Each combination of features is a program of its own, and a program holds about a megabyte of the driver's memory
/// however little it does. So what costs a pixel next to nothing is a uniform instead: two-sided lighting, lighting at
/// the vertices, a recoloured picture. Blending, clipping and fog would cost every pixel that does without them.
enum MeshFeature : unsigned {
    kMeshLit = 1 << 0,  ///< Lit at each pixel; else lit at the vertices by daylight, as much as `matte` says.
    kMeshGloss = 1 << 1,
    kMeshTexture = 1 << 2,
    kMeshPattern = 1 << 3,
    kMeshShadow = 1 << 4,
    kMeshPoints = 1 << 5,
    kMeshBlend = 1 << 6,
    kMeshCut = 1 << 7,
    kMeshGhost = 1 << 8,
};
extern const ShaderSource kMeshShader;

enum ListFeature : unsigned {
    kListTexture = 1 << 0,  ///< Recoloured as `recolor` says.
    kListGlyph = 1 << 1,
    kListClip = 1 << 2,
    kListMask = 1 << 3,
    kListFog = 1 << 4,
};
extern const ShaderSource kListShader;

extern const ShaderSource kSkyShader;
extern const ShaderSource kDepthShader;

}  // namespace Platform
