/*
 * Runs coroutines and delayed calls on an actor and records the frame numbers at which they act.
 * Routines begin inside StartRoutine and go on as frames are run, 60 to the second. Their ways of
 * ending are tried from inside the running coroutine, and the scene's timer count then shows
 * whether a wait was left behind.
 */
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace {

using namespace Engine;
using namespace Testing::Matchers;

class Actor : public Component {
public:
    std::vector<std::int64_t> frames;
    bool released = false;
    RoutineHandle handle;

    void Mark() { frames.push_back(Time::Frame()); }
    // No frame has the number -1, so a call that should have been cancelled would stand out in the
    // list.
    void Other() { frames.push_back(-1); }

    Routine EveryWait() {
        Mark();
        co_await WaitSeconds(0.5f);
        Mark();
        co_await EndOfFrame();
        Mark();
        co_await Held();
        co_await WaitUntil([this] { return released; });
        Mark();
    }
    Routine Held() {
        co_await WaitUntil([this] { return released; });
    }
    Routine Repeat(std::function<void()> action) {
        while (true) {
            // Waiting comes first so that the action cannot run inside StartRoutine, before the
            // caller has stored the handle the action may stop.
            co_await NextFrame();
            action();
        }
    }
};

class Routines : public Testing::EngineTest {
protected:
    Ref<Actor> actor = AddObject("actor").Add<Actor>();
};

TEST_F(Routines, ResumeWhenTheirWaitsEnd) {
    // At half speed a wait of 0.5 seconds lasts one real second, which is 60 frames.
    Time::SetScale(0.5f);
    const RoutineHandle handle = actor->StartRoutine(actor->EveryWait());
    RunFrames(99);
    actor->released = true;
    RunFrames();
    // The end of the frame still belongs to frame 60. At frame 100 the inner routine finishes and
    // the outer wait, already satisfied, passes in the same frame.
    EXPECT_THAT(actor->frames, ElementsAre(0, 60, 60, 100));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, CanBeEndedFromInsideThemselves) {
    // Destroying the actor has to come last, since each ending is tried on the same one.
    const std::function<void()> endings[] = {
        [&] { actor->handle.Stop(); },
        [&] { actor->StopAllRoutines(); },
        [&] {
            actor->SetActive(false);
            actor->SetActive(true);
        },
        [&] { throw std::runtime_error("broken"); },
        [&] { actor->Object().Destroy(); },
    };
    for (const auto& ending : endings) {
        int runs = 0;
        actor->handle = actor->StartRoutine(actor->Repeat([&] {
            ++runs;
            ending();
        }));
        RunFrames(3);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(Service<Scene>().timers.Count(), 0);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Routines, InvocationsOutlastDeactivationAndCancelByMethod) {
    actor->InvokeRepeating(&Actor::Mark, 0.5f, 0.25f);
    actor->Invoke(&Actor::Other, 0.1f);
    actor->CancelInvoke(&Actor::Other);
    // Unlike routines, invocations keep running while the actor is inactive. Destroying it is what
    // ends them.
    actor->SetActive(false);
    RunSeconds(1);
    EXPECT_THAT(actor->frames, ElementsAre(30, 45, 60));
    actor->Destroy();
    RunSeconds(1);
    EXPECT_EQ(Service<Scene>().timers.Count(), 0);
}

}  // namespace
