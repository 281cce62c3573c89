/*
 * Picks and places the mesh that a view shows, and separates its material from other holders on
 * request.
 */
#include "engine/render/mesh_view.hpp"

namespace Engine {

Material& MeshView::OwnMaterial() {
    // A sole holder gets no copy, so repeated calls return the same material.
    if (material.use_count() > 1) material = MakeMaterial(*material);
    return *material;
}

const MeshPtr& MeshView::MeshAt(float distance) const {
    const MeshPtr* chosen = &mesh;
    // The last level reached wins, hence their order: with levels from 20 and 50, distance 60
    // takes the second.
    for (const DetailLevel& level : detailLevels) {
        if (distance >= level.fromDistance) chosen = &level.mesh;
    }
    return *chosen;
}

Bounds MeshView::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Object().WorldMatrix()) : Bounds{};
}

Ref<MeshView> AddMeshView(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    MeshView& view = parent.AddChild(std::move(name)).Add<MeshView>();
    view.mesh = std::move(mesh);
    view.material = std::move(material);
    return view;
}

}  // namespace Engine
