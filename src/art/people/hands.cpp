/*
 * Puts a pair of animated hands in the scene and makes pictures of their gloves. BuildHand gives a
 * hand one child object for each glove, a figure whose skin follows which of those objects are
 * active, and an animator whose states hold the poses from PoseHand. Both hands use the same
 * right-hand skins and poses; the left is mirrored by a negative scale.
 */
#include "art/people/hands.hpp"

#include "art/people/figure.hpp"
#include "art/people/glove_design.hpp"
#include "art/people/hand_poses.hpp"
#include "art/people/hand_skin.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/model.hpp"

namespace Art {
namespace {

/// Holds a pose for that long, after a `bounce` of the wrist. Cross-fades do the moving between poses, since they
/// turn each joint the short way round.
AnimationClip Hold(const Figure& hand, const BodyPose& pose, float seconds, Vec3 bounce = Vec3(0)) {
    AnimationClip clip = AnimationClip::Once(seconds);
    // The bounce peaks at 35% of the time, 0.21 seconds into a clip of 0.6, and the wrist is back
    // in place at the end.
    clip.Position(hand.BoneObject(kPalmBone),
                  {{0, pose.position}, {seconds * 0.35f, pose.position + bounce}, {seconds, pose.position}});
    // One key for each bone holds it still for the whole clip.
    for (int bone = 0; bone < std::ssize(pose.turns); ++bone)
        clip.Rotation(hand.BoneObject(bone), {{0, ToEuler(pose.turns[bone])}});
    return clip;
}

Animator& AddAnimator(const Figure& hand, Gender gender) {
    const auto hold = [&](HandPose pose, float seconds, Vec3 bounce) {
        return Hold(hand, PoseHand(pose, gender), seconds, bounce);
    };
    // An empty `from` lets a trigger act whatever the state. SnapReady needs none to go on: when
    // its 0.34 seconds are over it fades into Snapped.
    return hand.Object()
        .Add<Animator>()
        .AddState("Grip", hold(HandPose::Grip, 0.1f, Vec3(0)))
        .AddState("Release", hold(HandPose::Startled, 0.6f, {0.08f, 0.14f, -0.05f}))
        .AddState("SnapReady", hold(HandPose::SnapReady, 0.34f, {0, 0.08f, 0}))
        .AddState("Snapped", hold(HandPose::Snapped, 0.3f, {0.03f, 0.1f, 0}))
        .AddTransition({.from = "", .to = "Release", .trigger = kHandReleaseTrigger, .flag = "", .fade = 0.13f})
        .AddTransition({.from = "", .to = "SnapReady", .trigger = kHandSnapTrigger, .flag = "", .fade = 0.17f})
        .AddTransition({.from = "", .to = "Grip", .trigger = kHandIdleTrigger, .flag = "", .fade = 0.16f})
        .AddTransition({.from = "SnapReady", .to = "Snapped", .trigger = "", .flag = "", .atEnd = true, .fade = 0.06f});
}

Hand BuildHand(SceneObject& object, Gender gender) {
    Hand hand;
    for (const GloveDesign& glove : GloveDesigns()) {
        hand.gloves.emplace_back(object.AddChild(glove.name));
        // The size is 1 only just after the first glove is added, so the others start hidden.
        hand.gloves.back()->SetActive(hand.gloves.size() == 1);
    }
    // Keeps its own copy of the list, since the figure holds on to this function after `hand` has
    // been returned.
    const auto wornSkin = [gender, gloves = hand.gloves]() -> const Skin& {
        // Counts down from the last glove: with 0 and 3 active, 3 is worn. It stops at 0 without
        // asking, so the bare hand appears when none is active.
        int worn = static_cast<int>(gloves.size()) - 1;
        while (worn > 0 && !gloves[worn]->IsActiveSelf()) --worn;
        return ArmSkin(gender, worn);
    };
    hand.animator =
        AddAnimator(Figure::AddTo(object, HandSkeleton(), PoseHand(HandPose::Grip, gender), wornSkin), gender);
    object.Get<MeshView>()->castsShadow = false;  // It would be of two arms with no body.
    return hand;
}

}  // namespace

Hands BuildHands(SceneObject& parent, Gender gender) {
    return {BuildHand(parent.AddChild("leftHand").SetLocalScale({-1, 1, 1}), gender),
            BuildHand(parent.AddChild("rightHand"), gender)};
}

int GloveCount() { return static_cast<int>(GloveDesigns().size()); }

TexturePtr GloveIcon(Gender gender, int glove) {
    // Captures by value, because the picture may be drawn long after this call.
    const auto model = [gender, glove] {
        const Skin skin = HandSkin(gender, glove);
        const std::vector<Mat4> motions = BoneMotions(HandSkeleton(), PoseHand(HandPose::Display, gender));
        // Bend keeps the order of the vertices, so the skin's indices fit the bent copy.
        return Model{{std::make_shared<Mesh>(skin.Bend(motions), skin.Indices())}};
    };
    return Texture::FromPortrait(256, 256, {.model = model, .yaw = 8, .pitch = 5});
}

}  // namespace Art
