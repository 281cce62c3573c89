#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "art/people/skin.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art {

/// Shows a skin on a tree of bone objects, which an animator moves. It does no work while they keep still, or
/// while nothing is drawn.
class Figure : public Component {
public:
    /// Asked before every drawing for the skin to wear, which must outlive the figure.
    using SkinSource = std::function<const Skin&()>;

    /// Gives `object` a figure in `pose`, its view, and a descendant for each bone. `skeleton` must outlive it.
    static Figure& AddTo(SceneObject& object, const Skeleton& skeleton, const BodyPose& pose, SkinSource skin);

    SceneObject& BoneObject(int bone) const { return *bones_.at(bone); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Reshape();

    const Skeleton* skeleton_ = nullptr;
    SkinSource skin_;
    std::vector<Ref<SceneObject>> bones_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
    const Skin* shownSkin_ = nullptr;
    BodyPose shownPose_;
};

}  // namespace Art
