/*
 * Flattens a tree of scene objects into lists of meshes, drawables and lights, then works out from
 * the lights what falls on one box. Gathering appends to the lists and clears nothing, so a new
 * moment needs a new object. Lighting reads the finished light list, so it is asked for after the
 * whole tree is gathered.
 */
#include "engine/render/scene_contents.hpp"

#include <algorithm>

#include "engine/render/light.hpp"
#include "engine/render/mesh_view.hpp"

namespace Engine {

void SceneContents::Gather(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* view = dynamic_cast<const MeshView*>(component.get())) {
            const Bounds bounds = view->WorldBounds();
            // A box with no size on any axis is left out; a flat one, such as (4, 0, 4), differs
            // from zero and stays.
            if (bounds.Size() != Vec3(0.0f)) meshes.push_back({view, bounds});
        } else if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            const DrawPlacement placement = drawable->Placement();
            (placement.space == DrawSpace::Screen ? screenDrawables : worldDrawables)
                .push_back({drawable, &object, placement});
        } else if (const auto* light = dynamic_cast<const Light*>(component.get())) {
            lights.push_back(light);
        }
    }
    for (const auto& child : object.Children()) {
        // An inactive child takes its whole subtree with it; the object passed in is not tested
        // itself.
        if (child->IsActiveSelf()) Gather(*child);
    }
}

Lighting SceneContents::LightingOf(int layer, const Bounds& bounds, const Environment& environment) const {
    const Light* key = nullptr;
    std::vector<std::pair<float, PointLight>> near;
    for (const Light* light : lights) {
        if (!(light->cullingMask & LayerBit(layer))) continue;
        if (light->kind == Light::Kind::Directional) {
            if (!key) key = light;
            continue;
        }
        const Vec3 position = light->Object().Position();
        // Measured to the nearest point of the box, so a light inside it is at 0.
        const float distance = glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
        if (distance < light->range)
            near.push_back({distance, {position, light->range, light->color, light->intensity}});
    }

    Lighting lighting = key ? Lighting{key->Object().Forward(), key->color, key->intensity}
                            : Lighting{Normalized(environment.sunDirection), environment.sunColor};
    // Nearest first, so the cut to `kMaxPoints` drops the farthest.
    std::ranges::sort(near, {}, &std::pair<float, PointLight>::first);
    lighting.pointCount = std::min(static_cast<int>(near.size()), Lighting::kMaxPoints);
    for (int i = 0; i < lighting.pointCount; ++i) lighting.points[i] = near[i].second;
    return lighting;
}

}  // namespace Engine
