/*
 * Turns each named pose of the hand into bone turns for the hand skeleton. Most poses are written
 * out as a wrist position, thumb directions and finger angles, which Pose converts into turns
 * against each bone's parent. The grip is partly searched for: Grip lays the palm against the rim,
 * then CloseOnRim bends one finger joint after another until its segment meets the rim, as
 * measured by DistanceToRim. The grip is kept for each gender, while the other poses are worked
 * out at every call.
 */
#include "art/people/hand_poses.hpp"

#include <algorithm>

#include "art/geometry/curves.hpp"
#include "art/geometry/once_map.hpp"
#include "art/wheels/rim_shape.hpp"

namespace Art {
namespace {

// In the space of the wheel. Pose aims the forearm at this fixed point wherever the wrist goes.
const Vec3 kElbow{1.85f, -2.6f, -2.2f};

/// Degrees at each joint of a finger, towards the palm.
using Curl = std::array<float, kDigitSegments>;

struct Fingers {
    std::array<Vec3, kDigitSegments> thumb;  ///< The way each segment points, in the hand's space.
    // Entry 0 belongs to finger 1, since the thumb has directions instead of angles.
    std::array<Curl, kDigitCount - 1> curls;
    float spread = 0;  ///< 0 side by side, 1 as at rest.
};

// The shortest turn between two directions of any length but zero.
Quat Swing(Vec3 from, Vec3 to) { return {glm::normalize(from), glm::normalize(to)}; }

// The bend axis is square to the finger and to the back of the hand. For a finger along +z it is
// +x, so a positive curl goes towards -y, the palm, and a negative one bends the finger back.
Quat FingerTurn(int finger, int segment, float curl, float spread) {
    const Digit& digit = Digits()[finger];
    const Quat bend = AroundAxis(glm::cross(Vec3(0, 1, 0), digit.Direction()), curl);
    // Only the root joint goes sideways, as the outer segments follow it. A splay of 10 at spread
    // 0.7 is turned back by 3 degrees, which leaves 7.
    return segment == 0 ? AroundAxis({0, 1, 0}, digit.splay * (spread - 1)) * bend : bend;
}

BodyPose Pose(Vec3 wrist, Quat turn, const Fingers& fingers) {
    BodyPose pose = BodyPose::Rest(HandSkeleton());
    pose.position = wrist;
    pose.turns[kPalmBone] = turn;
    // At rest the forearm runs along -z. The way to the elbow is first taken out of the palm's
    // turn, because a bone's turn is stored against its parent.
    pose.turns[kForearmBone] = Swing({0, 0, -1}, glm::inverse(turn) * (kElbow - wrist));

    Quat thumbSoFar = kNoRotation;
    for (int segment = 0; segment < kDigitSegments; ++segment) {
        Quat& joint = pose.turns[DigitBone(kThumb, segment)];
        // The target is in the hand's space, so the turns of the segments before it are undone
        // first. The thumb is straight at rest, hence one resting direction for all three.
        joint = Swing(Digits()[kThumb].Direction(), glm::inverse(thumbSoFar) * fingers.thumb[segment]);
        // The thumb's nail faces away from the fingers, not upward as theirs do.
        if (segment == 0) joint = joint * AroundAxis(Digits()[kThumb].Direction(), 30);
        // This includes the roll about the thumb, so the next segment is aimed from the frame its
        // parent ends up in.
        thumbSoFar = thumbSoFar * joint;
        for (int finger = 1; finger < kDigitCount; ++finger) {
            pose.turns[DigitBone(finger, segment)] =
                FingerTurn(finger, segment, fingers.curls[finger - 1][segment], fingers.spread);
        }
    }
    return pose;
}

/// Bends each joint of a finger in turn until its segment presses on the rim.
void CloseOnRim(BodyPose& pose, int finger, Gender gender, float spread) {
    // The last angle tried is 98 degrees, and a joint that never meets the rim stays there.
    constexpr float kSqueeze = 0.012f, kFurthest = 100;
    for (int segment = 0; segment < kDigitSegments; ++segment) {
        const int bone = DigitBone(finger, segment);
        const Limb limb = Digits()[finger].Segment(segment, gender);
        for (float curl = 0; curl < kFurthest; curl += 2) {
            pose.turns[bone] = FingerTurn(finger, segment, curl, spread);
            // Worked out again at each step. It contains the joints nearer the palm, which must
            // already be closed.
            const Mat4 motion = BoneMotions(HandSkeleton(), pose)[bone];
            const auto gap = [&](float along) {
                return DistanceToRim(motion * Vec4(glm::mix(limb.from, limb.to, along), 1)) - limb.toRadius;
            };
            if (std::min(gap(0.6f), gap(1)) < -kSqueeze) break;
        }
    }
}

BodyPose Grip(Gender gender) {
    constexpr float kAngle = 27;  // Round the wheel.
    constexpr float kRoll = 43;   // Round the rim: more shows more of the back of the hand.
    constexpr float kSlant = 24;  // The rim crosses the palm further forward at the index finger.
    constexpr float kSpread = 0.06f;
    // The centre of the rim as the hand sees it: below the palm by the hand's thickness and the
    // rim's.
    const Vec3 rimInHand(0, -0.075f * HandGirth(gender) - kGripThickness, 0.52f);

    const Vec3 outward(OnCircle(kAngle), 0);
    const Quat turn = LookRotation({0, 0, 1}, outward) * AroundAxis({1, 0, 0}, -kRoll) * AroundAxis({0, 1, 0}, -kSlant);
    // The curls stay zero because CloseOnRim sets every finger joint afterwards. The thumb keeps
    // these directions.
    const Fingers fingers{{{{-0.66f, -0.4f, 0.62f}, {-0.28f, -0.75f, 0.6f}, {0.2f, -0.6f, 0.78f}}}, {}, kSpread};
    // Places the wrist so that rimInHand, once turned, lands on the rim's centre line.
    BodyPose pose = Pose(outward - turn * rimInHand, turn, fingers);
    for (int finger = 1; finger < kDigitCount; ++finger) CloseOnRim(pose, finger, gender, kSpread);
    return pose;
}

}  // namespace

float DistanceToRim(Vec3 point) { return glm::length(Vec2(glm::length(Vec2(point)) - 1, point.z)) - kGripThickness; }

BodyPose PoseHand(HandPose pose, Gender gender) {
    const std::array<Vec3, kDigitSegments> kOpenThumb{
        {{-0.75f, -0.25f, 0.6f}, {-0.75f, -0.2f, 0.62f}, {-0.85f, -0.05f, 0.5f}}};
    switch (pose) {
        case HandPose::Grip: {
            // Closing the fingers round the rim is a search, and every level asks for it.
            static OnceMap<Gender, BodyPose> grips;
            return grips.Get(gender, [gender] { return Grip(gender); });
        }
        case HandPose::Startled:
            return Pose({1.08f, 0.2f, -0.7f}, LookRotation({0.1f, 0.9f, 0.42f}, {0.4f, 0.35f, -0.85f}),
                        {kOpenThumb, {{{-4, 10, 8}, {0, 12, 8}, {2, 14, 10}, {0, 14, 12}}}, 0.85f});
        case HandPose::SnapReady:
            return Pose({1.16f, 0.2f, -0.7f}, LookRotation({0.0f, 0.85f, 0.5f}, {0.9f, -0.15f, 0.35f}),
                        {{{{-0.2f, -0.75f, 0.62f}, {0.12f, -0.72f, 0.68f}, {0.2f, -0.75f, 0.6f}}},
                         {{{22, 34, 20}, {52, 50, 20}, {76, 88, 40}, {80, 88, 40}}},
                         0.15f});
        case HandPose::Snapped:
            return Pose({1.18f, 0.32f, -0.7f}, LookRotation({0.16f, 0.88f, 0.42f}, {0.9f, -0.3f, 0.3f}),
                        {{{{-0.55f, -0.45f, 0.7f}, {-0.5f, -0.3f, 0.8f}, {-0.8f, -0.1f, 0.55f}}},
                         {{{16, 20, 12}, {80, 85, 35}, {82, 90, 40}, {84, 90, 40}}},
                         0.15f});
        case HandPose::Display:
            break;
    }
    BodyPose upright = Pose(Vec3(0), LookRotation({-0.2f, 1, 0}, {0, 0, -1}),
                            {kOpenThumb, {{{4, 8, 6}, {6, 8, 6}, {8, 10, 6}, {8, 10, 8}}}, 0.7f});
    // Undoes the aim at the driver's elbow, so that the wrist runs straight on from the upright
    // hand.
    upright.turns[kForearmBone] = kNoRotation;
    return upright;
}

}  // namespace Art
