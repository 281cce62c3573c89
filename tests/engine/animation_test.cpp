/*
 * Drives curves, spline paths, animators and timelines through simulated frames and checks the
 * poses and events that come out. The first two tests evaluate plain values without a scene. The
 * others share one object and a list of notes: callbacks made by Note append to the list, so its
 * order shows which events were raised and when. Times are chosen so that the expected pose can be
 * worked out by hand.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/curve.hpp"
#include "engine/animation/spline.hpp"
#include "engine/animation/timeline_player.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"
#include "support/vector_matchers.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::IsNear;

TEST(CurveTest, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
    // The keys are given out of order on purpose: the curve has to sort them by time.
    const Curve curve{{1, 0}, {0, 0}, {0.1f, 1}, {0.6f, 1}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_EQ(curve.Evaluate(2), 0);
    // Within 0.5 of 0.5 means between 0 and 1. The steep rise up to the key at 0.1 would carry a
    // careless smooth curve above 1 before it levels out.
    for (float t = 0; t < 1; t += 0.01f) EXPECT_NEAR(curve.Evaluate(t), 0.5f, 0.5f) << t;
    EXPECT_FLOAT_EQ(Curve::Linear(2, 4).Evaluate(0.25f), 2.5f);
    // Smoothstep: 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::Smooth().Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve().Evaluate(0.5f), 0);
}

TEST(SplinePathTest, IsEvenlyPacedThroughUnevenPoints) {
    // The repeated point makes a segment of no length, which must not upset the direction or the
    // pacing.
    const SplinePath path({{0, 0, 0}, {0, 0, 2}, {0, 0, 2}, {3, 0, 40}, {20, 1, 45}});
    for (const Vec3& point : path.Points()) EXPECT_THAT(path.At(path.Project(point)).position, IsNear(point));
    // Equal steps of distance have to give equal steps in space, although the points lie from 2 to
    // about 38 apart.
    for (float distance = 0; distance + 0.5f < path.Length(); distance += 0.5f) {
        EXPECT_NEAR(glm::distance(path.At(distance).position, path.At(distance + 0.5f).position), 0.5f, 0.01f);
    }
    EXPECT_THAT(path.At(1e6f).position, IsNear({20, 1, 45}));
    EXPECT_THAT(SplinePath({{1, 2, 3}}).At(5).position, IsNear({1, 2, 3}));
    EXPECT_EQ(SplinePath().Length(), 0);
}

class AnimationTest : public Testing::EngineTest {
protected:
    std::function<void()> Note(std::string what) {
        // The text is captured by value because the callback runs long after Note has returned.
        return [this, what] { notes.push_back(what); };
    }
    AnimationClip Rise(AnimationClip clip, float height) {
        return clip.Position(object, {{0, Vec3(0)}, {1, kUp * height, Ease::Linear}});
    }

    SceneObject& object = AddObject("Object");
    std::vector<std::string> notes;
};

TEST_F(AnimationTest, AFollowerKeepsItsOffsetAndStopsAtATriggerOrTheEnd) {
    // The quarter turn sends the path along world +x, so distance d lies at (d, 0, 5). An offset
    // of 2 to the right and 1 up then gives (d, 1, 3).
    auto& road = AddObject("Road").SetPosition({0, 0, 5}).SetEuler({0, 90, 0}).Add<Spline>();
    road.path = SplinePath({{0, 0, 0}, {0, 0, 20}});
    auto& follower = object.Add<SplineFollower>();
    follower.spline = road;
    follower.speed = 100;
    follower.offset = {2, 1};
    follower.reachedEnd.Connect(object, Note("end"));
    road.AddTrigger(6, object, Note("beyond"));
    // One frame covers 100 * 0.1 = 10 units and so passes the triggers at 0, 4 and 6 together.
    // They are raised by distance, not in the order added, and stopping here holds the follower at
    // 4 before "beyond" is reached.
    road.AddTrigger(4, object, [&] { follower.speed = 0; });
    road.AddTrigger(0, object, Note("start"));

    frameSeconds = 0.1;
    RunFrames(3);
    EXPECT_THAT(object.Position(), IsNear({4, 1, 3}));
    EXPECT_THAT(object.Forward(), IsNear(kRight));
    EXPECT_THAT(notes, ElementsAre("start"));

    follower.speed = 100;
    RunFrames(5);
    EXPECT_THAT(object.Position(), IsNear({20, 1, 3}));
    // The remaining frames at the end of the road raise "end" no second time.
    EXPECT_THAT(notes, ElementsAre("start", "beyond", "end"));
}

TEST_F(AnimationTest, AFlagCrossFadesBetweenStatesAndBackToRest) {
    object.SetLocalPosition({0, 0, 1});
    auto& animator = object.Add<Animator>();
    // Idle moves nothing, so fading to it returns the object to the place it had at rest, (0, 0,
    // 1).
    animator.AddState("Idle", AnimationClip::Looping(1))
        .AddState("Walk", AnimationClip::Looping(1).Position(object, {{0, {4, 0, 1}}}))
        .AddTransition({.to = "Walk", .flag = "Walk", .fade = 1})
        .AddTransition({.to = "Idle", .flag = "Walk", .flagValue = false, .fade = 1});
    RunFrames(2);
    animator.SetFlag("Walk", true);
    RunSeconds(0.5);
    EXPECT_THAT(object.LocalPosition(), IsNear({2, 0, 1}));

    animator.SetFlag("Walk", false);
    RunSeconds(0.5);
    // The fade back starts at x = 2, not at Walk's 4, and half of it leaves 2 * 0.5 = 1.
    EXPECT_THAT(object.LocalPosition(), IsNear({1, 0, 1})) << "an interrupted fade goes on from where it stood";
    RunSeconds(1);
    EXPECT_THAT(object.LocalPosition(), IsNear({0, 0, 1}));
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    auto& animator = object.Add<Animator>();
    animator.AddState("Shut", {})
        .AddState("Open", Rise(AnimationClip::Once(1), 2).Event(1, object, Note("opened")))
        .AddTransition({.from = "Shut", .to = "Open", .trigger = "Open"})
        .AddTransition({.from = "Open", .to = "Shut", .atEnd = true});
    animator.SetTrigger("Open");
    // A trigger withdrawn before a frame has run starts no transition.
    animator.ResetTrigger("Open");
    RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), "Shut");

    animator.SetTrigger("Open");
    RunSeconds(0.5);
    // No transition out of Open uses this trigger, so it stays set until the clip ends and Shut is
    // current again. It then opens a second time and is used up, which leaves the animator in
    // Shut.
    animator.SetTrigger("Open");
    RunSeconds(4);
    EXPECT_THAT(notes, ElementsAre("opened", "opened"));
    EXPECT_EQ(animator.CurrentState(), "Shut");

    animator.Play("Missing");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(AnimationTest, DisablingFreezesAnAnimatorAndHidingRestartsIt) {
    auto& animator = object.Add<Animator>().AddState("Rise", Rise(AnimationClip::Once(1), 4));
    RunSeconds(0.25);
    animator.SetEnabled(false);
    RunSeconds(1);
    animator.SetEnabled(true);
    RunSeconds(0.25);
    // Only the two enabled quarters of a second count: 4 * 0.5 = 2.
    EXPECT_NEAR(object.Position().y, 2, 1e-3);

    object.SetActive(false);
    object.SetActive(true);
    RunSeconds(0.25);
    // The clip has started over, so a quarter of a second gives 4 * 0.25 = 1 rather than 3.
    EXPECT_NEAR(object.Position().y, 1, 1e-3);
}

TEST_F(AnimationTest, ALoopRaisesEveryEventInOrderHoweverLongTheFrame) {
    object.Add<Animator>().AddState("Sweep", AnimationClip::Looping(0.125f)
                                                 .Event(0.125f, object, Note("c"))
                                                 .Event(0, object, Note("a"))
                                                 .Event(0.1f, object, Note("b")));
    // Each frame spans two whole passes of the loop. Both lengths are exact in binary, so after
    // 0.5 seconds the fourth "c" falls precisely on the current instant and is left for the next
    // frame.
    frameSeconds = 0.25;
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("a", "b", "c", "a", "b", "c", "a", "b", "c", "a", "b"));
}

TEST_F(AnimationTest, ATimelineEndsOnItsLastPoseAndOutlivesWhatItMoves) {
    SceneObject& prop = AddObject("Prop");
    auto& player = object.Add<TimelinePlayer>();
    player.finished.Connect(object, Note("finished"));
    float opacity = 1;
    // The event destroys the prop halfway, while its scale track still has half a second to run.
    // The other tracks must carry on regardless.
    player.Play(Rise(AnimationClip::Once(1), 3)
                    .Scale(prop, {{0, Vec3(0)}, {1, Vec3(1)}})
                    .Value(object, [&](float value) { opacity = value; }, {{0, 0}, {1, 0.5f}})
                    .Event(0.5f, object, [&] { prop.Destroy(); }));
    // Play applies the first pose at once, without waiting for a frame.
    EXPECT_EQ(opacity, 0);
    RunSeconds(0.9);
    EXPECT_TRUE(player.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(player.IsPlaying());
    // Compared exactly: the last pose is taken at the clip's end, not at wherever the last frame
    // happened to land.
    EXPECT_EQ(object.Position().y, 3);
    EXPECT_EQ(opacity, 0.5f);
    EXPECT_THAT(notes, ElementsAre("finished"));
}

}  // namespace
}  // namespace Engine
