#pragma once

#include <vector>

#include "engine/render/bounds.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

class MeshView;

/// Where a prop of `ClearSight` hides what lies behind it: boxes in the space of its object. A prop that holds any is
/// tested against these alone rather than against the bounds of its meshes: so that one with a hole can be looked
/// through, or that what it draws besides its meshes is counted too.
class SightBoxes : public Component {
public:
    std::vector<Bounds> boxes;
};

/// Keeps a target in sight of the camera on its object. A prop that comes between them, or nearer the camera than
/// `eyeRadius`, fades out, and fades back in once it stands clear again; while the component is off, every prop is as
/// it was built. A prop is a whole subtree: its mesh views and whatever else it draws, such as lettering, fade
/// together. The camera and the target are each looked for where they will be after a fade out at the
/// speed they have, so that a prop has gone by the time it would cover the target; a camera that jumps is taken to
/// have cut to another view.
class ClearSight : public Component {
public:
    Ref<SceneObject> target;              ///< The middle of what must stay in view.
    float targetRadius = 3.5f;            ///< Units round `target` that must stay in view.
    float eyeRadius = 0.0f;               ///< Units round the camera that no prop may come into.
    std::vector<Ref<SceneObject>> props;  ///< What may come in the way; nothing else is touched.
    float fadeOutSeconds = 0.1f;          ///< Unscaled, from seen to gone.
    float fadeInSeconds = 0.3f;           ///< And back.

    ClearSight() { order = 1; }  // After whatever moves the camera in the same frame.

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct FadedView {
        Ref<MeshView> view;
        MaterialPtr built;  ///< As it was when the fade began; put back once the prop is whole again.
        MaterialPtr faded;  ///< A see-through copy of `built`, made on first use.
    };
    struct Prop {
        Ref<SceneObject> object;
        std::vector<FadedView> views;
        std::vector<Ref<Component>> others;  ///< The drawables that are not mesh views, faded by their `shown`.
        std::vector<Ref<SightBoxes>> boxes;
        float opacity = 1.0f;
    };

    /// Whether the prop reaches into the cone from the camera's sphere of `eyeRadius` to the target's.
    bool Blocks(const Prop& prop, Vec3 eye, Vec3 middle) const;
    static void Show(Prop& prop, float opacity);

    std::vector<Prop> faded_;
    Vec3 lastEye_{0};
    Vec3 lastTarget_{0};
};

}  // namespace Engine
