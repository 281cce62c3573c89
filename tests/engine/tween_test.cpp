/*
 * Runs tweens and sequences against a simulated clock and checks the values they write and the
 * order of their callbacks. Most tests animate one shared float or the shared object, advance time
 * with RunSeconds or RunFrames, and read the result. Callbacks append words to a list, so a
 * missing, repeated or misplaced call shows up as a different list. Ownership, time scale,
 * covering and bulk operations are tested through the same two records.
 */
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "support/engine_test.hpp"
#include "support/vector_matchers.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::IsNear;
using testing::Not;

class TweenTest : public Testing::EngineTest {
protected:
    // Animates the shared float through a getter and a setter. Linear easing keeps expected values
    // simple to work out: a quarter of the time is a quarter of the way.
    Tween Drive(float to, float duration) {
        return Tweens::To(
                   object, [this] { return value; }, [this](float shown) { value = shown; }, to, duration)
            .WithEase(Ease::Linear);
    }
    // The word is captured by value because the callback runs long after the argument has gone.
    Tween::Callback Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    SceneObject& object = AddObject("Object");
    float value = 0;
    std::vector<std::string> notes;
};

TEST(EaseTest, FollowsTheUsualFormulas) {
    // Expected values follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. OutBack
    // and OutElastic exceed 1 on purpose, so eased values must not be clamped.
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InSine, 0.5f, 0.29289f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutBack, 0.5f, 1.0877f},   {Ease::OutBounce, 0.5f, 0.76563f}, {Ease::OutElastic, 0.15f, 1.35355f}};
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-4) << static_cast<int>(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndEndsExactly) {
    const Tween move = Tweens::Move(object, {10, 0, 0}, 1).WithDelay(0.5f).OnComplete(object, Note("done"));
    RunSeconds(0.25);
    // Moved during the delay, so the tween must start from x = 2 and not from where it was
    // created. Half a second into the move the default ease has covered 0.75 of the way: 2 + 8 *
    // 0.75 = 8.
    object.SetPosition({2, 0, 0});
    RunSeconds(0.75);
    EXPECT_THAT(object.Position(), IsNear({8, 0, 0}));
    RunSeconds(0.5);
    EXPECT_EQ(object.Position(), Vec3(10, 0, 0));
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(move.IsAlive());
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, Loops) {
    const struct {
        LoopMode mode;
        float inSecondPass, atEnd;
    } cases[] = {{LoopMode::Restart, 1, 4}, {LoopMode::BackAndForth, 3, 0}, {LoopMode::Incremental, 5, 16}};
    for (const auto& [mode, inSecondPass, atEnd] : cases) {
        value = 0;
        Drive(4, 1).Looping(4, mode);
        RunSeconds(1.25);
        EXPECT_NEAR(value, inSecondPass, 1e-3);
        RunSeconds(3);
        EXPECT_EQ(value, atEnd);
    }
}

TEST_F(TweenTest, TurnsTheShortWayUnlessRelative) {
    object.SetLocalEuler({0, 0, 80});
    // From 80 to 280 is 200 degrees one way and 160 the other. The shorter way is taken backwards,
    // so a quarter of it leads to 80 - 40 = 40.
    Tweens::RotateLocal(object, {0, 0, 280}, 1).WithEase(Ease::Linear);
    RunSeconds(0.25);
    EXPECT_NEAR(object.LocalEuler().z, 40, 0.01);

    // Without this the first tween would keep writing the same angle. The next one starts at 40,
    // and half of a full relative turn gives 40 + 180 = 220.
    Tweens::KillOwnedBy(object);
    Tweens::RotateLocal(object, {0, 0, 360}, 1).WithEase(Ease::Linear).Relative();
    RunSeconds(0.5);
    EXPECT_NEAR(object.LocalEuler().z, 220, 0.01);
}

TEST_F(TweenTest, TimeBasesDecideWhatRunsWhenSlowedOrCovered) {
    // At half speed the value tween gets only halfway in one second, while the delayed call
    // ignores the scale and arrives on time.
    Time::SetScale(0.5f);
    Drive(1, 1);
    Tweens::DelayedCall(object, 1, Note("delayed"));
    RunSeconds(1);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    EXPECT_THAT(notes, ElementsAre("delayed"));

    SceneObject& overlay = AddObject("Overlay");
    overlay.SetOverlay();
    runtime->Cover(overlay);
    // Its owner is covered, so even a call without delay has to wait. The overlay's own tween
    // still runs, and at full speed despite the time scale.
    Tweens::DelayedCall(object, 0, Note("covered"));
    Tweens::Scale(overlay, 2, 1);
    RunSeconds(1);
    EXPECT_EQ(overlay.LocalScale(), Vec3(2));
    EXPECT_THAT(notes, ElementsAre("delayed"));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenInOneLongFrame) {
    // Steps run by start time, and those that start together in the order they were added. That is
    // why "start", inserted at 0 but added later, follows "first".
    Tweens::Sequence(object)
        .Append(Drive(1, 0.02f).OnComplete(object, Note("first")))
        .AppendCallback([this] { notes.push_back(value == 1 ? "between" : "misplaced"); })
        .AppendInterval(0.02f)
        .Join(Drive(5, 0.05f).Relative().OnComplete(object, Note("joined")))
        .InsertCallback(0, Note("start"))
        .OnComplete(object, Note("end"));
    // Tweens taken into a sequence no longer count as live on their own.
    EXPECT_EQ(Tweens::LiveCount(), 1);
    // One step longer than the entire sequence. The relative step must still see the first one
    // finished, so the value is 1 + 5 = 6.
    frameSeconds = 0.1;
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("first", "start", "between", "joined", "end"));
    EXPECT_EQ(value, 6);
}

TEST_F(TweenTest, ALoopingSequenceRunsItsCallbacksInEveryPass) {
    Tweens::Sequence(object)
        .Append(Drive(2, 0.5f))
        .Append(Drive(1, 0.5f))
        .AppendCallback(Note("lap"))
        .Looping(kForever);
    // Three passes are over and the fourth is halfway through its first step. It starts again from
    // 0, so the value is 1; starting from the 1 left by the previous pass would give 1.5.
    RunSeconds(3.25);
    EXPECT_EQ(notes.size(), 3u);
    EXPECT_NEAR(value, 1, 1e-3);
}

TEST_F(TweenTest, AReusableSequenceRestartsFromItsFirstStartValues) {
    // Reusable keeps the sequence after it completes, so the handle can still be asked and
    // restarted. Paused at once, it leaves the value alone until the first restart.
    const Tween popup = Tweens::Sequence(object).Append(Drive(4, 1)).Append(Drive(8, 1)).Reusable().Pause();
    RunSeconds(1);
    EXPECT_EQ(value, 0);
    for (int round = 0; round < 2; ++round) {
        popup.Restart();
        EXPECT_EQ(value, 0);
        RunSeconds(1.5);
        EXPECT_NEAR(value, 6, 1e-3);
        RunSeconds(1);
        EXPECT_TRUE(popup.IsComplete());
    }
    // Rewinding puts the first start value back but does not set the sequence going.
    popup.Rewind();
    RunSeconds(1);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, AnOvershootingEaseOverASequenceEndsItOnce) {
    // This ease carries the sequence's position past its end and back again. The callback at the
    // end must not fire a second time on the return.
    Tweens::Sequence(object).Append(Drive(1, 1)).AppendCallback(Note("inner")).WithEase(Ease::OutBack);
    RunSeconds(1.1);
    EXPECT_EQ(value, 1);
    EXPECT_THAT(notes, ElementsAre("inner"));
}

TEST_F(TweenTest, EndsWithItsOwnerAlsoFromInsideACallback) {
    auto owner = std::make_unique<Owner>();
    // The first callback destroys the sequence's owner while the sequence is running, so neither
    // the next callback nor the completion may follow.
    Tweens::Sequence(*owner)
        .AppendCallback([&] { owner.reset(); })
        .AppendCallback(Note("after the end"))
        .OnComplete(object, Note("complete"));
    auto listener = std::make_unique<Owner>();
    // Only the listener goes, not the tween's owner: the value still reaches 1, but the callback
    // is dropped.
    Drive(1, 0.1f).OnComplete(*listener, Note("listener gone"));
    listener.reset();
    SceneObject& doomed = AddObject("Doomed");
    // The member ends when its object is destroyed, yet the sequence belongs to another object and
    // completes.
    Tweens::Sequence(object).Append(Tweens::Scale(doomed, 2, 0.5f)).OnComplete(object, Note("outlived a member"));
    Tweens::Move(doomed, kUp, 0.5f).OnUpdate(doomed, [&] { doomed.Destroy(); }).OnComplete(object, Note("moved"));

    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("outlived a member"));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, MayRestartItselfOnCompleting) {
    // Declared before it is assigned so that the callback can refer to the handle of its own
    // tween.
    Tween tween;
    tween = Drive(1, 0.5f).OnComplete(object, [&] {
        notes.push_back("lap");
        if (notes.size() < 3) tween.Restart();
    });
    RunSeconds(3);
    EXPECT_EQ(notes.size(), 3u);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, AFailingStepIsLoggedOnceAndSparesTheOthers) {
    Tweens::Value(object, 0.0f, 1, 1, [](float) { throw std::runtime_error("broken"); });
    Drive(1, 0.5f);
    RunSeconds(1);
    // One error after a full second of frames, not one per frame.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, OperationsOnAllPassOverWhatMustSurvive) {
    // The call starts while CompleteAll is at work and must not be completed in that same sweep,
    // so the notes stay empty.
    Drive(1, 5).OnComplete(object, [this] { Tweens::DelayedCall(object, 5, Note("started meanwhile")); });
    const Tween endless = Tweens::Scale(object, 2, 1).Looping(kForever).WithId("Spin");
    const Tween guarded = Tweens::Move(object, kUp, 5).Protected();
    // Paused by hand before PauseAll, so ResumeAll must not start it, and CompleteAll must not
    // fire its callback.
    const Tween spare = Tweens::DelayedCall(object, 1, Note("spare")).Reusable().Pause();

    Tweens::PauseAll();
    RunSeconds(1);
    EXPECT_EQ(value, 0);
    EXPECT_GT(object.Position().y, 0);

    Tweens::CompleteAll();
    Tweens::ResumeAll();
    EXPECT_EQ(value, 1);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_FALSE(spare.IsPlaying());

    Tweens::KillId("Spin");
    EXPECT_FALSE(endless.IsAlive());
    Tweens::KillAll();
    EXPECT_TRUE(guarded.IsPlaying());
    EXPECT_EQ(Tweens::LiveCount(), 1);
}

TEST_F(TweenTest, OverlappingPunchesAndShakesEndAtRest) {
    object.SetLocalEuler({90, 0, 0});
    // Directions are compared instead of angles, because at a pitch of 90 several sets of Euler
    // angles describe the same rotation.
    const Vec3 forward = object.Forward();
    for (int i = 0; i < 3; ++i) {
        Tweens::PunchScale(object, Vec3(1), 0.5f, 9);
        Tweens::PunchRotation(object, {0, 90, 0}, 0.8f);
        Tweens::ShakePosition(object, 0.15f, 0.2f);
        // Four frames are too few for the effects to finish, so the next round starts on a
        // displaced object. Taking that state for the rest pose would leave the object off at the
        // end.
        RunFrames(4);
        EXPECT_THAT(object.LocalScale(), Not(IsNear(Vec3(1))));
        EXPECT_THAT(object.LocalPosition(), Not(IsNear(Vec3(0))));
    }
    RunSeconds(1);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1)));
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(0)));
    EXPECT_THAT(object.Forward(), IsNear(forward));
    EXPECT_THAT(object.Right(), IsNear(kRight));
}

Routine MoveThereAndBack(SceneObject* object) {
    co_await Tweens::Move(*object, kUp, 0.5f);
    co_await Tweens::Jump(*object, Vec3(0), 2, 0.5f);
    object->tag = "Back";
}

TEST_F(TweenTest, ARoutineCanWaitForIt) {
    Spawn([&]() -> Component& { return object.Add<Component>(); }).StartRoutine(MoveThereAndBack(&object));
    RunSeconds(0.75);
    // Halfway through the jump: 0.5 left on the way from 1 down to 0, plus the full height of 2.
    EXPECT_THAT(object.Position(), IsNear({0, 2.5f, 0}));
    EXPECT_EQ(object.tag, "");
    RunSeconds(0.3);
    EXPECT_EQ(object.tag, "Back");
}

}  // namespace
}  // namespace Engine
