/*
 * Checks how tasks move between threads, time out and are torn down. Greet awaits a name and then
 * a delay, so one coroutine covers the hop back to the main thread, the passing on of a result and
 * the passing on of an exception. Frames have to be run for awaiting tasks to advance.
 */
#include <thread>

#include "engine/async/workers.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Tasks = Testing::EngineTest;

Task<std::string> Greet(Task<std::string> name) {
    const std::string text = co_await name;
    EXPECT_TRUE(IsMainThread());
    co_await Delay(500ms);
    co_return "Hello, " + text;
}

// The coroutine keeps its pointer for as long as it exists, so the use count tells whether it has
// been freed.
Task<> Hold(std::shared_ptr<int>, Task<> until) { co_await until; }

TEST_F(Tasks, CarryResultsAndExceptionsFromWorkersToTheMainThread) {
    const auto greeting = Greet(Workers::Run([] { return std::string(IsMainThread() ? "main" : "worker"); }));
    const auto failure = Greet(Workers::Run([]() -> std::string { throw std::domain_error("no"); }));
    ASSERT_TRUE(RunUntil([&] { return greeting.IsDone() && failure.IsDone(); }));
    EXPECT_EQ(greeting.Result(), "Hello, worker");
    EXPECT_THROW(failure.Result(), std::domain_error);
}

TEST_F(Tasks, ASourceCompletesOnceFromAnyThread) {
    const CompletionSource<std::string> source;
    const auto greeting = Greet(source.GetTask());
    std::thread([&] { EXPECT_TRUE(source.SetResult("first")); }).join();
    EXPECT_FALSE(source.SetResult("second"));
    RunSeconds(1);
    EXPECT_EQ(greeting.Result(), "Hello, first");
}

TEST_F(Tasks, DelaysCancelAndTimeOut) {
    const CancelSource cancel;
    const Task<> all = WhenAll({Delay(1s), Delay(10s, cancel.Token())});
    const auto inTime = FinishesWithin(all, 2s);
    const auto late = FinishesWithin(all, 500ms);
    // Cancelling one part does not finish the whole: WhenAll still waits for the one-second delay,
    // which is frame 60, and then reports the cancellation.
    cancel.Cancel();
    RunFrames(59);
    EXPECT_FALSE(all.IsDone());
    RunFrames();
    EXPECT_THROW(all.Result(), CancelledError);
    // Finishing within the limit counts even if the task finished by failing.
    EXPECT_TRUE(inTime.Result());
    EXPECT_FALSE(late.Result());
}

TEST_F(Tasks, QuittingFreesThoseStillWaitingAndFinishesQueuedWork) {
    const auto resource = std::make_shared<int>();
    const CompletionSource<> never;
    Detach(Hold(resource, Hold(resource, never.GetTask())));
    bool ran = false;
    // The job spins until quitting is announced, so Quit must signal first and then wait for it.
    // That wait also keeps the reference to ran valid.
    Workers::Submit([&ran, quit = Workers::QuitToken()] {
        while (!quit.IsCancelled()) std::this_thread::yield();
        ran = true;
    });
    runtime->Quit();
    EXPECT_TRUE(ran);
    EXPECT_EQ(resource.use_count(), 1);
    // The waiting coroutines are gone by now, so completing the source must resume nothing.
    never.SetResult();
}

}  // namespace
