#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

class MeshView;

/// Keeps a target in sight of the camera on its object. A prop that comes between them fades out, and fades back in
/// once it stands clear again; while the component is off, every prop is as it was built. A prop is a whole subtree:
/// its mesh views fade, and whatever else it draws, such as lettering, hides until they are back. A moving camera
/// looks ahead by the length of a fade out, so that a prop has gone by the time it would cover the target; one that
/// jumps is taken to have cut to another view.
class ClearSight : public Component {
public:
    Ref<SceneObject> target;              ///< The middle of what must stay in view.
    float targetRadius = 3.5f;            ///< Units round `target` that must stay in view.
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
        MaterialPtr built;  ///< Put back once the prop is whole again.
        MaterialPtr faded;  ///< A see-through copy, made on first use.
    };
    struct Prop {
        Ref<SceneObject> object;
        std::vector<FadedView> views;
        std::vector<Ref<Component>> others;  ///< The drawables that are not mesh views.
        float opacity = 1.0f;
    };

    /// Whether the prop reaches into the cone from the camera to the target's sphere, widened by `lead` at the camera
    /// and less towards the target, round which the line of sight turns.
    bool Blocks(const Prop& prop, Vec3 eye, float lead) const;
    static void Show(Prop& prop, float opacity);

    std::vector<Prop> faded_;
    Vec3 lastEye_{0};
};

}  // namespace Engine
