#pragma once

#include <functional>
#include <string>

#include "art/geometry/mesh_builder.hpp"

namespace Art {

/// The mesh of that key, which `draw` builds on first use; it is then shared for as long as something holds it, and
/// built again when asked for after that. The key must name everything that changes the mesh: "road/cone",
/// "wheel/12". Any thread may ask.
MeshPtr CachedMesh(const std::string& key, const std::function<void(MeshBuilder&)>& draw);

}  // namespace Art
