#pragma once

#include <memory>

#include "engine/navigation/navigation_mesh.hpp"

class dtNavMesh;

namespace Engine {

using BakedMesh = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

/// Turns geometry into walkable polygons. Null when nothing is walkable. Internal to this folder.
BakedMesh BakeNavigationMesh(const NavigationGeometry& geometry, const NavigationSettings& settings);

}  // namespace Engine
