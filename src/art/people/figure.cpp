/*
 * Keeps a mesh bent to the current turns of its bone objects. AddTo builds the bones and the view,
 * and while the figure is enabled Reshape runs on each aboutToDraw signal. It gathers the pose
 * from the bones and bends the skin again only if the pose or the skin has changed.
 */
#include "art/people/figure.hpp"

#include "engine/core/runtime.hpp"
#include "engine/render/drawing_notice.hpp"
#include "engine/render/mesh_view.hpp"

namespace Art {

Figure& Figure::AddTo(SceneObject& object, const Skeleton& skeleton, const BodyPose& pose, SkinSource skin) {
    Figure& figure = object.Add<Figure>();
    figure.skeleton_ = &skeleton;
    figure.skin_ = std::move(skin);
    object.Add<MeshView>().mesh = figure.mesh_;
    for (const Bone& bone : skeleton) {
        // A parent must come before its children in the skeleton, since its object is looked up
        // here.
        SceneObject& joint =
            bone.parent < 0
                ? object.AddChild(bone.name, pose.position)
                : figure.BoneObject(bone.parent).AddChild(bone.name, bone.position - skeleton[bone.parent].position);
        // The count of bones so far is this bone's index, so the turn must be set before the bone
        // is added.
        joint.SetLocalRotation(pose.turns[figure.bones_.size()]);
        figure.bones_.emplace_back(joint);
    }
    return figure;
}

void Figure::OnEnable() { Service<DrawingNotice>().aboutToDraw.Connect(*this, &Figure::Reshape); }

void Figure::OnDisable() { Service<DrawingNotice>().aboutToDraw.Disconnect(*this); }

void Figure::Reshape() {
    // Only the first bone's position is read; the others contribute their turns.
    BodyPose pose{bones_.front()->LocalPosition(), {}};
    for (const Ref<SceneObject>& bone : bones_) pose.turns.push_back(bone->LocalRotation());
    const Skin& skin = skin_();
    if (&skin == shownSkin_ && pose == shownPose_) return;

    mesh_->Replace(skin.Bend(BoneMotions(*skeleton_, pose)), skin.Indices());
    shownSkin_ = &skin;
    shownPose_ = std::move(pose);
}

}  // namespace Art
