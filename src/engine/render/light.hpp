#pragma once

#include "engine/core/color.hpp"
#include "engine/render/layer_mask.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// Lights the layers of its mask while enabled.
class Light : public Component {
public:
    enum class Kind {
        Directional,  ///< Shines along its object's z axis in the sun's place. The first in the scene counts.
        Point,        ///< Fades out at `range`. A mesh takes the nearest four.
    };

    Kind kind = Kind::Directional;
    Color color{0.85f, 0.81f, 0.74f, 1.0f};
    float intensity = 1.0f;
    float range = 5.0f;  ///< Units.
    LayerMask cullingMask = kAllLayers;
};

}  // namespace Engine
