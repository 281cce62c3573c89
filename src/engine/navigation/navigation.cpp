/*
 * Enabled shapes register with the service and mark it as changed, and the mesh is brought up to
 * date when somebody asks for it. Each shape then writes its triangles or blockers in world space
 * into one geometry, whose comparison with the last one decides whether to build.
 */
#include "engine/navigation/navigation.hpp"

#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

void NavigationShape::OnEnable() {
    Navigation& navigation = Service<Navigation>();
    navigation.shapes_.emplace_back(this);
    navigation.shapesChanged_ = true;
}

void NavigationShape::OnDisable() {
    Navigation& navigation = Service<Navigation>();
    std::erase(navigation.shapes_, Ref<NavigationShape>(this));
    navigation.shapesChanged_ = true;
}

void NavigationSurface::AddBox(Vec3 center, Vec3 size) { local_.AddBox(ComposeMatrix(center, kNoRotation, size)); }

void NavigationSurface::AddTo(NavigationGeometry& geometry) const {
    for (const auto& [a, b, c] : local_.triangles) {
        geometry.triangles.push_back({Object().ToWorld(a), Object().ToWorld(b), Object().ToWorld(c)});
    }
}

void NavigationObstacle::AddTo(NavigationGeometry& geometry) const {
    geometry.AddBlocker(Object().WorldMatrix() * ComposeMatrix(center, kNoRotation, size), round);
}

const NavigationMesh& Navigation::Mesh() {
    // The flag starts out true, so the first call goes on to build, and `mesh_` exists by the time
    // this line returns it. New settings alone also lead past it.
    if (!std::exchange(shapesChanged_, false) && settings == builtWith_) return *mesh_;

    NavigationGeometry geometry;
    for (const Ref<NavigationShape>& shape : shapes_) shape->AddTo(geometry);
    // Hiding a whole hall and showing it again costs no build.
    if (!mesh_ || geometry != builtFrom_ || settings != builtWith_) {
        mesh_ = std::make_unique<NavigationMesh>(geometry, settings);
        builtFrom_ = std::move(geometry);
        builtWith_ = settings;
    }
    return *mesh_;
}

}  // namespace Engine
