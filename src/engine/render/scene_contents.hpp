#pragma once

#include <vector>

#include "engine/render/drawable.hpp"
#include "engine/render/frame_plan.hpp"

namespace Engine {

class Camera;
class Light;
class MeshView;
class SceneObject;

/// What there is to draw in the scene at one moment, whatever the camera. Good until the scene next changes.
struct SceneContents {
    struct PlacedMesh {
        const MeshView* view;
        Bounds bounds;  ///< In the world.
    };
    struct PlacedDrawable {
        Drawable* drawable;
        const SceneObject* object;
        DrawPlacement placement;
    };

    /// Gathers from the enabled components of `object` and its active descendants, in the tree's order.
    void Gather(const SceneObject& object);

    /// The lights that reach a mesh of that layer and place.
    Lighting LightingOf(int layer, const Bounds& bounds, const Environment& environment) const;

    std::vector<PlacedMesh> meshes;
    std::vector<PlacedDrawable> worldDrawables;
    std::vector<PlacedDrawable> screenDrawables;
    std::vector<const Light*> lights;
};

ViewPlan PlanView(const Camera& camera, const SceneContents& contents, Vec2 screenSize);

}  // namespace Engine
