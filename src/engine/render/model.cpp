/*
 * Flattens an object tree into a list of meshes with transforms relative to the root.
 * `ModelBuiltBy` does this to a temporary object, filled anew on each call of the source.
 */
#include "engine/render/model.hpp"

#include "engine/render/mesh_view.hpp"
#include "engine/scene/scene.hpp"

namespace Engine {
namespace {

void Capture(const SceneObject& object, const Mat4& transform, Model& model) {
    for (const auto& component : object.Components()) {
        const auto* view = dynamic_cast<const MeshView*>(component.get());
        if (view && view->IsEnabled() && view->mesh) model.push_back({view->mesh, view->material, transform});
    }
    for (const auto& child : object.Children()) {
        // Drops the whole subtree. The root is never tested, so an inactive studio can be
        // captured.
        if (!child->IsActiveSelf()) continue;
        Capture(*child, transform * ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
                model);
    }
}

}  // namespace

Model CaptureModel(const SceneObject& root) {
    Model model;
    Capture(root, Mat4(1.0f), model);
    return model;
}

ModelSource ModelBuiltBy(std::function<void(SceneObject&)> build) {
    return [build = std::move(build)] {
        SceneObject& studio = AddObject("Portrait");
        studio.SetActive(false);
        // Asked for before `build`, so the request stands even if that throws; the object must
        // stay usable until the capture is done.
        studio.Destroy();
        build(studio);
        return CaptureModel(studio);
    };
}

}  // namespace Engine
