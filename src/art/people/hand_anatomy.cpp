/*
 * Describes one hand by a table of digits and derives the rest from it: the flesh mesh, the
 * skeleton, and how points are bound to bones. HandField melts limbs into one distance field,
 * which MouldHand passes to MouldClay. The binding functions first find the nearest digit and then
 * measure along it. Digit order is shared by the table, the bone names and the bone numbering, so
 * a change to one must be made in all.
 */
#include "art/people/hand_anatomy.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Art {
namespace {

// Cost grows with the cube of fineness: the box in MouldHand takes 34 by 14 by 46 points at this
// spacing.
constexpr float kCell = 0.039f;

Limb Whole(const Digit& digit, float girth) {
    return {digit.root, digit.Joint(kDigitSegments), digit.rootRadius * girth, digit.tipRadius * girth};
}

// The limbs are worked out once here because the field is asked at thousands of points.
class HandField {
public:
    explicit HandField(float girth) : girth_(girth) {
        for (int i = 0; i < kDigitCount; ++i) {
            const Digit& digit = Digits()[i];
            digits_[i] = Whole(digit, girth);
            // The palm is a fan of bones from the wrist to the knuckles, with the ball of the thumb under it.
            palm_[i] = i == kThumb
                           ? Limb{{-0.04f, -0.05f, 0.12f}, {-0.17f, -0.05f, 0.27f}, 0.105f * girth, 0.08f * girth}
                           : Limb{{digit.root.x * 0.5f, -0.005f, 0.12f},
                                  digit.root,
                                  0.098f * girth,
                                  digit.rootRadius * girth * 1.06f};
        }
    }

    float operator()(Vec3 point) const {
        float palm = palm_[0].DistanceTo(point);
        for (int i = 1; i < kDigitCount; ++i) palm = Melt(palm, palm_[i].DistanceTo(point), 0.05f);
        const Limb wrist{{0, 0, 0.05f}, {0, 0, -0.6f}, 0.122f * girth_, 0.165f * girth_};
        // Shrinking x before measuring makes the wrist wider than it is thick: a radius of 0.1
        // reaches 0.125 sideways.
        palm = Melt(palm, wrist.DistanceTo({point.x * 0.8f, point.y, point.z}), 0.05f);

        // Fingers melt into the palm but not into each other, or they would be webbed.
        float fingers = 1;
        for (int i = 1; i < kDigitCount; ++i) fingers = std::min(fingers, digits_[i].DistanceTo(point));
        // The thumb gets a much wider fillet than the fingers, so it flows into the palm while
        // they keep a clear base.
        return Melt(Melt(palm, fingers, 0.015f), digits_[kThumb].DistanceTo(point), 0.07f);
    }

private:
    float girth_;
    std::array<Limb, kDigitCount> palm_, digits_;
};

Mesh MouldHand(Gender gender) {
    // The box ends at z = -0.46, before the wrist limb's end at -0.6, so the mesh stays open at
    // the forearm.
    return MouldClay(HandField(HandGirth(gender)), {-0.72f, -0.24f, -0.46f}, {0.56f, 0.24f, 1.28f}, kCell);
}

}  // namespace

// Splay 0 points along z and positive values lean towards x; digits lie level, with no y part.
Vec3 Digit::Direction() const { return {std::sin(glm::radians(splay)), 0, std::cos(glm::radians(splay))}; }

Vec3 Digit::Joint(int joint) const {
    // Adds the lengths before the joint, so 0 is the root and kDigitSegments the tip. For lengths
    // 0.25, 0.17 and 0.12, joint 2 lies 0.42 from the root.
    return root + Direction() * std::accumulate(lengths.begin(), lengths.begin() + joint, 0.0f);
}

// Radii follow the distance along the digit, not the joint's number. On the second digit joint 1
// is 0.25 / 0.54 = 46% of the way, so its radius is about 0.068 before girth.
Limb Digit::Segment(int segment, Gender gender) const {
    const auto radius = [&](int joint) {
        return HandGirth(gender) *
               std::lerp(rootRadius, tipRadius,
                         glm::distance(root, Joint(joint)) / glm::distance(root, Joint(kDigitSegments)));
    };
    return {Joint(segment), Joint(segment + 1), radius(segment), radius(segment + 1)};
}

const std::array<Digit, kDigitCount>& Digits() {
    static const std::array<Digit, kDigitCount> digits = {{
        {{-0.11f, -0.04f, 0.14f}, -52, {0.24f, 0.18f, 0.14f}, 0.098f, 0.068f},
        {{-0.195f, 0.005f, 0.52f}, -17, {0.25f, 0.17f, 0.12f}, 0.074f, 0.062f},
        {{-0.06f, 0.025f, 0.55f}, -3, {0.27f, 0.18f, 0.13f}, 0.075f, 0.063f},
        {{0.073f, 0.015f, 0.525f}, 11, {0.25f, 0.17f, 0.12f}, 0.072f, 0.061f},
        {{0.195f, -0.015f, 0.465f}, 26, {0.21f, 0.14f, 0.1f}, 0.066f, 0.056f},
    }};
    return digits;
}

const Skeleton& HandSkeleton() {
    static const Skeleton skeleton = [] {
        constexpr const char* kNames[] = {"thumb1", "thumb2",  "thumb3",  "index1",  "index2",
                                          "index3", "middle1", "middle2", "middle3", "ring1",
                                          "ring2",  "ring3",   "little1", "little2", "little3"};
        Skeleton bones{{"palm"}, {"forearm", kPalmBone}};
        for (int digit = 0; digit < kDigitCount; ++digit) {
            for (int segment = 0; segment < kDigitSegments; ++segment) {
                // A digit's first bone hangs from the palm and the others from the one before, so
                // parents always precede children, as Figure::AddTo needs.
                const int parent = segment == 0 ? kPalmBone : DigitBone(digit, segment - 1);
                bones.push_back({kNames[digit * kDigitSegments + segment], parent, Digits()[digit].Joint(segment)});
            }
        }
        return bones;
    }();
    return skeleton;
}

float HandGirth(Gender gender) { return gender == Gender::Male ? 1.07f : 0.96f; }

// Each gender has its own static, so a mesh is moulded when first asked for and then kept.
const Mesh& HandFlesh(Gender gender) {
    if (gender == Gender::Male) {
        static const Mesh male = MouldHand(gender);
        return male;
    }
    static const Mesh female = MouldHand(gender);
    return female;
}

int NearestDigit(Vec3 point) {
    const auto nearest = std::ranges::min_element(
        Digits(), {}, [point](const Digit& digit) { return Whole(digit, 1).DistanceTo(point); });
    return static_cast<int>(nearest - Digits().begin());
}

float ReachAlongDigit(Vec3 point) {
    const int index = NearestDigit(point);
    const Digit& digit = Digits()[index];
    // The thumb is measured from its second joint, the fingers from their root. Points behind that
    // come out negative.
    return glm::dot(point - digit.Joint(index == kThumb ? 1 : 0), digit.Direction());
}

Binding BindToHand(Vec3 point) {
    const int index = NearestDigit(point);
    const Digit& digit = Digits()[index];
    const auto past = [&](int joint, float softness) {
        // Rises from 0 to 1 across the joint and is 0.5 on it. A point 0.01 past joint 2 with
        // softness 0.05 gets about 0.65.
        return glm::smoothstep(-softness, softness, glm::dot(point - digit.Joint(joint), digit.Direction()));
    };
    // Tested from the tip back, so the first joint with any share decides. The joints are far
    // enough apart that the earlier one's share has already reached 1 where the next begins, so
    // the binding does not jump.
    if (const float share = past(2, 0.05f); share > 0) return {DigitBone(index, 1), DigitBone(index, 2), share};
    if (const float share = past(1, 0.06f); share > 0) return {DigitBone(index, 0), DigitBone(index, 1), share};
    if (const float share = past(0, 0.07f); index != kThumb && share > 0)
        return {kPalmBone, DigitBone(index, 0), share};

    // A finger that gets here lies behind its root, so the first factor is 0 and only the thumb
    // can pass. The second has its limits reversed to fall with distance: full within 0.01 of the
    // thumb, gone at 0.09.
    const float onThumb = glm::smoothstep(0.0f, 0.17f, glm::dot(point - digit.root, digit.Direction())) *
                          glm::smoothstep(0.09f, 0.01f, Whole(digit, 1).DistanceTo(point));
    if (onThumb > 0) return {kPalmBone, DigitBone(kThumb, 0), onThumb};
    // The rest blends from palm to forearm as z drops from 0.12 to -0.14, half and half at -0.01.
    return {kPalmBone, kForearmBone, glm::smoothstep(0.12f, -0.14f, point.z)};
}

}  // namespace Art
