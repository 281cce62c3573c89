#pragma once

#include <string_view>

#include "art/geometry/mesh_builder.hpp"

namespace Art {

/// One kind of thing that stands in a landscape.
struct SceneryProp {
    std::string_view name;
    /// Draws it standing on the origin, its front towards -x. `distant` asks for fewer triangles.
    void (*draw)(MeshBuilder& mesh, Color color, bool distant);
    float shadeRadius = 0;   ///< Of the dark patch under it; 0 for none.
    bool facesRoad = false;  ///< Otherwise it is turned any way.
    bool small = false;      ///< Left out at a distance.
};

/// Null when there is none of that name.
const SceneryProp* FindSceneryProp(std::string_view name);

}  // namespace Art
