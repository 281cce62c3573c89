#pragma once

#include <map>
#include <string>

#include "art/geometry/mesh_builder.hpp"

namespace Art {

/// Draws a spoiler for a car 2 wide, standing on the origin. Its feet reach below, to meet a curved panel.
using SpoilerShape = void (*)(MeshBuilder& builder);

const std::map<std::string, SpoilerShape>& SpoilerShapes();

/// The mesh of one of those, shared by every car.
MeshPtr SpoilerMesh(const std::string& shape);

}  // namespace Art
