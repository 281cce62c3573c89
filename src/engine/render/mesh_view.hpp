#pragma once

#include <string>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

/// A simpler mesh for when the camera is far.
struct DetailLevel {
    /// Units between the camera and the object, for an object of scale 1 and a field of view of 60 degrees. A larger
    /// object or a narrower view keeps its detail for as much longer.
    float fromDistance = 0.0f;
    MeshPtr mesh{};  ///< None hides the object from there on.
};

/// Shows a mesh at its object's place while enabled.
class MeshView : public Component {
public:
    MeshPtr mesh;
    MaterialPtr material = Material::Standard();  ///< May be shared with other views; never null.
    std::vector<DetailLevel> detailLevels;        ///< Near to far.
    bool castsShadow = true;                      ///< Only opaque materials do.

    /// The material, first swapped for a copy if anything else holds it.
    Material& OwnMaterial();

    const MeshPtr& MeshAt(float distance) const;
    Bounds WorldBounds() const;
};

/// Adds a child named `name` that shows `mesh`.
Ref<MeshView> AddMeshView(SceneObject& parent, std::string name, MeshPtr mesh,
                          MaterialPtr material = Material::Standard());

}  // namespace Engine
