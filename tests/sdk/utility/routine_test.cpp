#include "sdk/services/utility/routine.hpp"

#include <atomic>
#include <stdexcept>

#include "engine/async/workers.hpp"
#include "engine/scene/scene.hpp"
#include "sdk/services/utility/animation_manager.hpp"
#include "sdk/services/utility/easing.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace Tavrin {
namespace {

using namespace Testing::Matchers;

class UtilityRoutineTest : public Testing::EngineTest {
protected:
    UtilityRoutineTest() {
        frameSeconds = 0.125;
        RunFrames();
    }

    std::function<void()> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    Step Count(std::vector<float>& values, float seconds, bool scaled = true) {
        const auto record = [&values](float value) { values.push_back(value); };
        return Tween::Interpolate<float>(record, Engine::Lerp<float>, 0, 8, Easing::Linear, seconds, scaled);
    }
    AnimationManager& AddAnimation(float seconds) {
        auto& manager = Engine::AddObject("board").Add<AnimationManager>();
        if (seconds > 0) manager.animationType = std::make_shared<PoseAnimation>(seconds, [](auto&, float) {});
        manager.OnAnimationStart.Connect(manager, Note("start"));
        manager.OnAnimationEnd.Connect(manager, Note("end"));
        manager.OnBackwardAnimationStart.Connect(manager, Note("back start"));
        manager.OnBackwardAnimationEnd.Connect(manager, Note("back end"));
        return manager;
    }

    std::vector<std::string> notes;
};

TEST_F(UtilityRoutineTest, OneFramePassesBetweenStepsAndLaterStepsRunWhenReached) {
    Routine routine = Routine().Then(Note("a")).Then(Note("b")).Start();
    EXPECT_THAT(notes, ElementsAre("a"));
    routine.Then(Note("c"));
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("a", "b"));
    EXPECT_FALSE(routine.IsCompleted());
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("a", "b", "c"));
    EXPECT_TRUE(routine.IsCompleted());

    routine.Reset();
    EXPECT_THAT(TakeErrors(), ElementsAre("Resetting a Routine is not supported."));
}

TEST_F(UtilityRoutineTest, StepsWithNothingToWaitForTakeNoFrame) {
    RoutineRunner::Start(Utility::Then(Steps(Utility::Delay(0), Utility::If([] { return true; }),
                                             Utility::While([] { return false; }, Note("never")), Routine(),
                                             Utility::Action(Note("done")))));
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(UtilityRoutineTest, AStoppedChainGoesOnFromTheMiddleOfItsStep) {
    std::vector<float> values;
    Routine routine = Routine().Then(Count(values, 0.5f)).Then(Note("after")).Start();
    RunFrames();
    routine.Stop();
    EXPECT_TRUE(routine.IsCompleted());
    RunFrames(10);
    EXPECT_THAT(values, ElementsAre(0, 2));

    routine.Start();
    EXPECT_FALSE(routine.IsCompleted());
    RunFrames(10);
    EXPECT_THAT(values, ElementsAre(0, 2, 4, 6, 8));
    EXPECT_THAT(notes, ElementsAre("after"));
}

TEST_F(UtilityRoutineTest, AChainEndsWithItsOwnerButNotWithAnOwnerThatWasAlreadyGone) {
    const Engine::Ref<Engine::Component> owner = Engine::AddObject("owner").Add<Engine::Component>();
    Routine owned = Routine().Delay(1).Then(Note("owned")).Start(owner);
    owner->Object().Destroy();
    RunFrames();
    Routine().Delay(1).Then(Note("hosted")).Start(owner);
    RunSeconds(2);
    owned.Stop();
    EXPECT_THAT(notes, ElementsAre("hosted"));
}

TEST_F(UtilityRoutineTest, AStepThatStopsItsChainOrThrowsEndsIt) {
    Routine stopping;
    stopping.Then([&] { stopping.Stop(); }).Then(Note("never")).Start();
    Routine().Then([] { throw std::runtime_error("broken"); }).Then(Note("never")).Start();
    RunFrames(3);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(UtilityRoutineTest, ParallelEndsOneFrameAfterItsLongestStep) {
    std::vector<float> shorter;
    std::vector<float> longer;
    const Routine routine = Routine().Parallel(Steps(Count(shorter, 0.25f), Count(longer, 0.5f))).Start();
    RunFrames(4);
    EXPECT_THAT(shorter, ElementsAre(0, 4, 8));
    EXPECT_THAT(longer, ElementsAre(0, 2, 4, 6, 8));
    EXPECT_FALSE(routine.IsCompleted());
    RunFrames();
    EXPECT_TRUE(routine.IsCompleted());
}

TEST_F(UtilityRoutineTest, InterpolationFollowsTheChosenClock) {
    std::vector<float> instant;
    std::vector<float> scaled;
    std::vector<float> unscaled;
    Engine::Time::SetScale(0);
    RunFrames();
    RoutineRunner::Start(Count(instant, 0));
    const Engine::RoutineHandle frozen = RoutineRunner::Start(Count(scaled, 0.25f));
    RoutineRunner::Start(Count(unscaled, 0.25f, false));
    RunFrames(10);
    EXPECT_THAT(instant, ElementsAre(8));
    EXPECT_TRUE(frozen.IsRunning());
    EXPECT_THAT(unscaled, ElementsAre(0, 4, 8));
}

TEST_F(UtilityRoutineTest, AThreadedActionIsWaitedForAndItsFailureIsDropped) {
    std::atomic<bool> offMainThread = false;
    const auto work = [&] {
        offMainThread = !Engine::IsMainThread();
        throw std::runtime_error("unheard");
    };
    Routine().InsideThread(work).Then(Note("after")).Start();
    ASSERT_TRUE(Engine::Workers::WaitUntilIdle(std::chrono::seconds(30)));
    RunFrames(3);
    EXPECT_TRUE(offMainThread);
    EXPECT_THAT(notes, ElementsAre("after"));
}

TEST(UtilityEasingTest, CurvesHaveTheirValues) {
    const struct {
        float (*curve)(float);
        float t;
        float expected;
    } cases[] = {
        {Easing::QuarticOut, 0.5f, 0.9375f},     {Easing::CubicInOut, 0.75f, 0.9375f},
        {Easing::ExponentialIn, 0, 0},           {Easing::ExponentialOut, 1, 1},
        {Easing::ElasticIn, 0.8f, -0.25f},       {Easing::ElasticOut, 0.2f, 1.25f},
        {Easing::ElasticInOut, 0, -0.00048828f}, {Easing::ElasticInOut, 1, 1.00048828f},
        {Easing::BackIn, 0.5f, -0.0876975f},     {Easing::BackInOut, 0.75f, 1.0996818f},
        {Easing::BounceIn, 0.5f, 0.234375f},     {Easing::SinusoidalInOut, 0.25f, 0.1464466f},
    };
    for (const auto& [curve, t, expected] : cases) EXPECT_NEAR(curve(t), expected, 1e-5f) << "at " << t;
    EXPECT_FLOAT_EQ(Easing::QuadraticBezier(0.5f, 2), 1.25f);
}

TEST_F(UtilityRoutineTest, TheDefaultAnimationShowsAndHidesAtOnceEvenWhenTimeStandsStill) {
    AnimationManager& manager = AddAnimation(0);
    Engine::Time::SetScale(0);
    RunFrames();
    EXPECT_FALSE(manager.Object().IsActive());
    manager.Play(Note("complete"), false);
    EXPECT_TRUE(manager.Object().IsActive());
    manager.PlayBackwards();
    EXPECT_FALSE(manager.Object().IsActive());
    EXPECT_THAT(notes, ElementsAre("start", "complete", "end", "back start", "back end"));
}

TEST_F(UtilityRoutineTest, ANewPlayTakesOverWithoutTheOldOnesEnd) {
    AnimationManager& manager = AddAnimation(1);
    RunFrames();
    manager.Play();
    EXPECT_FLOAT_EQ(manager.NormalisedTime(), 0.25f) << "the first frame advances twice";
    RunFrames(4);
    manager.PlayBackwards();
    EXPECT_TRUE(manager.IsPlaying());
    RunSeconds(2);
    EXPECT_EQ(manager.NormalisedTime(), 0);
    EXPECT_FALSE(manager.IsPlaying());

    manager.Play();
    manager.Object().Destroy();
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("start", "back start", "back end", "start"));
}

TEST_F(UtilityRoutineTest, PlayAtStartLeavesAnEndAndIgnoresTheMiddle) {
    for (const float start : {0.0f, 0.5f, 1.0f}) {
        AnimationManager& manager = AddAnimation(1);
        manager.playAtStart = true;
        manager.startNormalisedTime = start;
        RunSeconds(2);
        EXPECT_EQ(manager.NormalisedTime(), 1 - start);
    }
}

}  // namespace
}  // namespace Tavrin
