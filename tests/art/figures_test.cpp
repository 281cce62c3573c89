/*
 * Checks steering wheels, hands, a walker and a segway, mostly by measuring their vertices where
 * they stand in the world. `MeshOf` plans a frame to bring a mesh up to date, and `Least` reduces
 * its vertices to the smallest value of some measure, such as the distance to the rim or the
 * height above the ground. The tests set an animator or a transform and compare the outcome with a
 * bound.
 */
#include "art/people/glove_design.hpp"
#include "art/people/hand_poses.hpp"
#include "art/people/hands.hpp"
#include "art/people/segway.hpp"
#include "art/people/walker.hpp"
#include "art/wheels/steering_wheels.hpp"
#include "art/wheels/wheel_design.hpp"
#include "engine/render/frame_plan.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"

namespace Art {
namespace {

class FiguresTest : public Testing::EngineTest {
protected:
    /// As it would be drawn now.
    static const Mesh& MeshOf(const SceneObject& object) {
        // Planned just for its effect on the mesh, whose vertices could otherwise be those of an
        // earlier pose.
        PlanFrame({540, 960});
        return *object.Get<MeshView>()->mesh;
    }

    /// The least of `measure` over the object's vertices, in world space.
    static float Least(const SceneObject& object, const std::function<float(Vec3)>& measure) {
        float least = 100;
        for (const Vertex& vertex : MeshOf(object).Vertices())
            least = std::min(least, measure(object.ToWorld(vertex.position)));
        return least;
    }

    SceneObject& stage = AddObject("stage");
};

TEST_F(FiguresTest, EveryWheelIsLightAndHasARimUnderTheHands) {
    const SteeringWheels wheels = BuildSteeringWheels(stage);
    ASSERT_EQ(wheels.models.size(), 29u);
    for (const Ref<SceneObject>& wheel : wheels.models) wheel->SetActive(true);
    RunFrames();
    for (std::size_t i = 0; i < wheels.models.size(); ++i) {
        SCOPED_TRACE(WheelDesigns()[i].name);
        EXPECT_LT(MeshOf(*wheels.models[i]).TriangleCount(), 6000);
        // A point at 28 degrees, outside a circle of radius 1 by the grip's thickness. Some vertex
        // of each wheel must come within 0.07 of it.
        const Vec3 underPalm(OnCircle(28) * (1 + kGripThickness), 0);
        EXPECT_LT(Least(*wheels.models[i], [&](Vec3 point) { return glm::distance(point, underPalm); }), 0.07f);
    }
}

TEST(HandPoses, EveryFingerOfTheGripLiesOnTheRim) {
    for (const Gender gender : {Gender::Male, Gender::Female}) {
        const std::vector<Mat4> motions = BoneMotions(HandSkeleton(), PoseHand(HandPose::Grip, gender));
        for (int digit = 0; digit < kDigitCount; ++digit) {
            const Limb tip = Digits()[digit].Segment(kDigitSegments - 1, gender);
            const Vec3 centre = motions[DigitBone(digit, kDigitSegments - 1)] * Vec4(tip.to, 1);
            // The fingertip is round, so it touches the rim when its centre is as far off as its
            // radius: for a radius of 0.1, distances from 0.06 to 0.14 pass.
            EXPECT_NEAR(DistanceToRim(centre), tip.toRadius, 0.04f) << "digit " << digit;
            if (digit != kThumb) {
                EXPECT_GT(centre.z, 0) << "finger " << digit << " does not reach round the rim";
            }
        }
    }
}

TEST_F(FiguresTest, HandsLetGoUntilTheyAreToldToIdle) {
    const Hands hands = BuildHands(stage, Gender::Female);
    RunFrames();
    for (const auto& [hand, trigger] : {std::pair{hands.left, kHandReleaseTrigger}, {hands.right, kHandSnapTrigger}}) {
        const SceneObject& object = hand.animator->Object();
        // Below 0 a vertex lies inside the rim, which is how a grip shows; a released hand must
        // clear it by 0.02.
        EXPECT_LT(Least(object, DistanceToRim), 0);
        hand.animator->SetTrigger(trigger);
        RunSeconds(1);
        EXPECT_GT(Least(object, DistanceToRim), 0.02f);
        hand.animator->SetTrigger(kHandIdleTrigger);
        RunSeconds(0.3);
        EXPECT_LT(Least(object, DistanceToRim), 0);

        // Read after the hand has settled, so that a new version can come only from needless
        // rebuilding.
        const std::uint64_t version = MeshOf(object).Version();
        RunFrames(5);
        EXPECT_EQ(MeshOf(object).Version(), version) << "a still hand was bent again";
    }
}

TEST_F(FiguresTest, HandWearsTheGloveShownOverTheBareHand) {
    const Hand hand = BuildHands(stage, Gender::Male).right;
    for (int glove = 1; glove < GloveCount(); ++glove) {
        const auto isGlove = [&](const Vertex& vertex) {
            return vertex.surface.color == GloveDesigns()[glove].cuff.color;
        };
        hand.gloves[glove]->SetActive(true);
        RunFrames();
        // The colour is sought in the hand's own mesh, so showing a glove must change that mesh
        // and not just put an object beside it.
        EXPECT_TRUE(std::ranges::any_of(MeshOf(hand.animator->Object()).Vertices(), isGlove)) << glove;
        EXPECT_LT(MeshOf(hand.animator->Object()).TriangleCount(), 9000) << glove;
        hand.gloves[glove]->SetActive(false);
    }
}

TEST_F(FiguresTest, WalkerStepsOnTheGroundAndNotThroughIt) {
    const Walker walker = BuildWalker(stage, Gender::Female);
    const auto lowest = [&] { return Least(*walker.object, [](Vec3 point) { return point.y; }); };
    RunFrames();
    EXPECT_NEAR(lowest(), 0, 0.02f);

    walker.animator->SetFlag(kWalkFlag, true);
    std::vector<float> heights;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        heights.push_back(lowest());
    }
    // The lowest point must come back to within 0.05 of the ground, and rise above 0.04 at some
    // time, which a walker standing still would not do.
    EXPECT_NEAR(std::ranges::min(heights), 0, 0.05f);
    EXPECT_GT(std::ranges::max(heights), 0.04f);
}

TEST_F(FiguresTest, MountedSegwayStandsOnTheGroundAndFacesItsRidersWay) {
    const Segway segway = BuildSegway(stage);
    segway.object->SetLocalPosition(kUp * kSegwayAxleHeight).SetLocalEuler({0, 90, 0});
    RunFrames();
    EXPECT_NEAR(Least(*segway.object->FindDescendant("wheels"), [](Vec3 point) { return point.y; }), 0, 0.01f);
    // The segway is turned by 90 degrees, so the rider must be turned back against it to face
    // along z.
    EXPECT_NEAR(segway.maleRider->Forward().z, 1, 1e-4f);

    segway.object->SetLocalEuler({0, 90, 15});
    // Tilting an upright unit vector by 15 degrees moves its tip sideways by sin 15° = 0.26.
    EXPECT_GT(segway.maleRider->Up().z, 0.2f);
}

}  // namespace
}  // namespace Art
