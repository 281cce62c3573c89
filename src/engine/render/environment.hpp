#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/material.hpp"

namespace Engine {

/// The sky, fog and daylight of a scene. The defaults are a bright afternoon.
struct Environment {
    MaterialPtr sky = MakeMaterial({.shading = Shading::Sky});

    bool fog = false;
    Color fogColor{0.80f, 0.93f, 1.0f, 1.0f};
    float fogStart = 35.0f;  ///< Depth at which fog begins, in units.
    float fogEnd = 200.0f;   ///< Depth from which only fog shows.

    Color ambientSky{0.70f, 0.74f, 0.80f, 1.0f};     ///< Light on faces that look up.
    Color ambientGround{0.50f, 0.48f, 0.50f, 1.0f};  ///< Light on faces that look down.

    /// The key light of layers that no directional `Light` reaches.
    Vec3 sunDirection{-0.43f, -0.77f, 0.48f};  ///< The way the light travels.
    Color sunColor{0.85f, 0.81f, 0.74f, 1.0f};

    bool shadows = true;           ///< Cast by the key light. Blob shadows show either way.
    float shadowDistance = 45.0f;  ///< From the camera, in units.

    /// The running application's.
    static Environment& Current();
};

}  // namespace Engine
