/*
 * Builds walking and riding people together with the looping motions that move them. Each motion
 * is a plain function from a phase to a Stance; Loop samples it into a clip, and PoseOf turns a
 * single moment into the pose a figure starts in. The motions use whole multiples of the phase in
 * their sines and cosines, so the end of each loop meets its start.
 */
#include "art/people/walker.hpp"

#include "art/people/figure.hpp"
#include "art/people/walker_body.hpp"
#include "engine/render/blob_shadow.hpp"

namespace Art {
namespace {

/// One moment of a looping motion: Euler angles for each bone, and how far the hips are from rest.
struct Stance {
    Vec3 shift{0};
    // One entry for each bone, all zero, so a motion sets only the bones it moves.
    std::vector<Vec3> angles{WalkerSkeleton().size(), Vec3(0)};

    /// Sets a limb of the right side (0) or, mirrored, of the left (1).
    void Limb(int bone, int side, Vec3 turn) {
        // The left bone must directly follow the right one in the skeleton. Mirroring across x
        // keeps turns about x and reverses those about y and z.
        angles[bone + side] = side == 0 ? turn : Vec3(turn.x, -turn.y, -turn.z);
    }
};

/// `phase` runs from 0 to 2 pi.
using Motion = Stance (*)(float phase);

Stance Idle(float phase) {
    // Two breaths in each loop, one every 2.25 seconds at the length BuildWalker gives it.
    const float breath = std::sin(2 * phase);
    Stance stance;
    stance.angles[kChest] = {1.5f * breath, 3 * std::sin(phase), 0};
    stance.angles[kHead] = {-4 - 2 * breath, 10 * std::sin(phase), 3 * std::cos(phase)};
    // The lag of 1 radian makes the ponytail trail behind the head.
    stance.angles[kPonytail] = {3 * breath, 0, 6 * std::sin(phase - 1)};
    for (const int side : {0, 1}) {
        stance.Limb(kUpperArm, side, {3, 0, 8 + 2 * breath});
        stance.Limb(kLowerArm, side, {-16 - 3 * breath, 0, 0});
        stance.Limb(kThigh, side, {0, 7, 2});
        stance.Limb(kFoot, side, {0, 0, -2});
    }
    return stance;
}

/// Two bouncing strides; the right leg is furthest forward at a quarter of the cycle.
Stance Walk(float phase) {
    // The bounce runs at twice the pace, once for each leg's stride. It is lowest at phase 0,
    // where the legs pass each other, and highest a quarter later, where they are furthest apart.
    const float swing = std::sin(phase), bounce = -std::cos(2 * phase);
    Stance stance;
    stance.shift.y = 0.016f + 0.006f * bounce;
    stance.angles[kHips] = {6, -7 * swing, 0};
    // The chest turns against the hips, as the arms swing against the legs.
    stance.angles[kChest] = {3, 17 * swing, 2 * std::cos(phase)};
    stance.angles[kHead] = {-10 + 2 * bounce, -8 * swing, 0};
    stance.angles[kPonytail] = {14 - 12 * std::cos(2 * phase - 1.5f), 0, 20 * std::sin(phase - 1.2f)};
    for (const int side : {0, 1}) {
        // The left side runs half a cycle behind the right.
        const float own = phase + kPi * static_cast<float>(side), forward = std::sin(own);
        // Between 14 and 86 degrees, with the peak just before the leg passes the middle on its
        // way forward, which lifts the foot. Squaring keeps the bend short: halfway down the
        // cosine it is only 32.
        const float knee = 14 + 72 * std::pow(0.5f + 0.5f * std::cos(own + 0.5f), 2.0f);
        // Negative is forward: the thigh goes from 60 degrees ahead to 24 behind.
        stance.Limb(kThigh, side, {-18 - 42 * forward, 0, 0});
        stance.Limb(kShin, side, {knee, 0, 0});
        stance.Limb(kFoot, side, {-8 * forward, 0, 0});
        // The opposite sign to the thigh, so each arm is back while the leg on its side is
        // forward.
        stance.Limb(kUpperArm, side, {6 + 46 * forward, 0, 13});
        stance.Limb(kLowerArm, side, {-62 + 18 * forward, 0, 0});
    }
    return stance;
}

// Only the head and the ponytail move. The hips, chest and arms must not depend on the phase,
// because RiderGrip takes the hand's place at phase 0 and the handlebar stays there.
Stance Ride(float phase) {
    Stance stance;
    stance.shift.y = -0.012f;
    stance.angles[kHead] = {-7, 7 * std::sin(phase), 0};
    stance.angles[kPonytail] = {18 + 6 * std::sin(3 * phase), 0, 8 * std::sin(2 * phase)};
    for (const int side : {0, 1}) {
        // Thigh, shin and foot turn by -12, 24 and -12, which add up to zero, so the soles stay
        // level on the deck. The 4 and -4 about z cancel in the same way.
        stance.Limb(kThigh, side, {-12, 0, 4});
        stance.Limb(kShin, side, {24, 0, 0});
        stance.Limb(kFoot, side, {-12, 0, -4});
        stance.Limb(kUpperArm, side, {-42, 0, 0});
        stance.Limb(kLowerArm, side, {-46, 0, -8});
    }
    return stance;
}

BodyPose PoseOf(const Stance& stance) {
    BodyPose pose = BodyPose::Rest(WalkerSkeleton());
    pose.position += stance.shift;
    std::ranges::transform(stance.angles, pose.turns.begin(), FromEuler);
    return pose;
}

AnimationClip Loop(const Figure& figure, Motion motion, float seconds) {
    constexpr int kKeys = 24;
    Keyframes<Vec3> hips;
    std::vector<Keyframes<Vec3>> bones(WalkerSkeleton().size());
    // Makes 25 keys. The last, at a phase of 2 pi, repeats the first and closes the loop.
    for (int key = 0; key <= kKeys; ++key) {
        const float share = static_cast<float>(key) / kKeys;
        const Stance stance = motion(2 * kPi * share);
        // A clip's position is absolute, so the resting place is added to the shift. Linear easing
        // avoids a slowdown at each of the closely spaced keys.
        hips.push_back({share * seconds, WalkerSkeleton()[kHips].position + stance.shift, Ease::Linear});
        for (std::size_t bone = 0; bone < bones.size(); ++bone)
            bones[bone].push_back({share * seconds, stance.angles[bone], Ease::Linear});
    }
    AnimationClip clip = AnimationClip::Looping(seconds);
    clip.Position(figure.BoneObject(kHips), std::move(hips));
    for (int bone = 0; bone < std::ssize(bones); ++bone) clip.Rotation(figure.BoneObject(bone), std::move(bones[bone]));
    return clip;
}

Figure& AddFigure(SceneObject& object, Gender gender, Motion motion) {
    // The figure starts in the same stance as the first key of its clip.
    return Figure::AddTo(object, WalkerSkeleton(), PoseOf(motion(0)),
                         [gender]() -> const Skin& { return WalkerSkin(gender); });
}

}  // namespace

Walker BuildWalker(SceneObject& parent, Gender gender) {
    SceneObject& object = parent.AddChild(gender == Gender::Male ? "maleObject" : "femaleObject");
    BlobShadow& shadow = object.Add<BlobShadow>();
    shadow.size = Vec2(1.1f);
    shadow.round = true;

    const Figure& figure = AddFigure(object, gender, Idle);
    Animator& animator = object.Add<Animator>();
    // One flag drives both directions: set, it leads to Walk, and cleared, back to Idle.
    animator.AddState("Idle", Loop(figure, Idle, 4.5f))
        .AddState("Walk", Loop(figure, Walk, 0.52f))
        .AddTransition({.from = "Idle", .to = "Walk", .trigger = "", .flag = kWalkFlag, .fade = 0.1f})
        .AddTransition(
            {.from = "Walk", .to = "Idle", .trigger = "", .flag = kWalkFlag, .flagValue = false, .fade = 0.18f});
    return {object, animator};
}

Walker BuildRider(SceneObject& parent, Gender gender) {
    SceneObject& object = parent.AddChild(gender == Gender::Male ? "segwayMaleModel" : "segwayFemaleModel");
    const Figure& figure = AddFigure(object, gender, Ride);
    // A single state without transitions, so the rider loops from the start.
    return {object, object.Add<Animator>().AddState("Ride", Loop(figure, Ride, 2.4f))};
}

// In the rider's own space. The bone without a side added is the right arm, whose motion carries
// the palm from its place at rest to where it is while riding.
Vec3 RiderGrip() { return BoneMotions(WalkerSkeleton(), PoseOf(Ride(0)))[kLowerArm] * Vec4(kWalkerPalm, 1); }

}  // namespace Art
