/*
 * Makes the steps as coroutines that wait by handing control back with `co_await NextFrame()`. The
 * loops test their condition or time before they first wait, so a step with nothing to wait for
 * ends in the frame it began in; `Parallel` is the exception. Callables and lists are taken by
 * value, so that they live as long as the coroutine.
 */
#include "sdk/services/utility/steps.hpp"

#include <deque>

#include "engine/async/routine_run.hpp"
#include "engine/async/workers.hpp"

namespace Tavrin {

using Engine::NextFrame;

Step Utility::Action(std::function<void()> action) {
    action();
    co_return;
}

Step Utility::Delay(float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += Engine::Time::Delta();
        co_await NextFrame();
    }
}

Step Utility::If(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

Step Utility::While(std::function<bool()> condition, std::function<void()> action) {
    while (condition()) {
        action();
        co_await NextFrame();
    }
}

Step Utility::Parallel(std::vector<Step> steps) {
    std::deque<Engine::RoutineRun> runs;
    for (Step& step : steps) runs.emplace_back(std::move(step));
    for (bool running = true; running;) {
        // Worked out afresh from all the runs, so one that has ended can't stop the rest. An empty
        // list still takes one frame.
        running = false;
        for (Engine::RoutineRun& run : runs) {
            run.Resume();
            running |= run.IsRunning();
        }
        co_await NextFrame();
    }
}

Step Utility::Then(std::vector<Step> steps) {
    for (Step& step : steps) {
        Step current = std::move(step);
        co_await std::move(current);
    }
}

Step Utility::ThreadedAction(std::function<void()> action) {
    const Engine::Task<> work = Engine::Workers::Run(std::move(action));
    while (!work.IsDone()) co_await NextFrame();
}

Step Tween::Progress(std::function<void(float)> action, float duration, bool useTimeScale) {
    float elapsed = 0;
    // A `duration` of 0 skips the loop, and so the division. With a duration of 1 and frames of
    // 0.4 the action gets 0, 0.4, 0.8 and 1.
    while (elapsed < duration) {
        action(elapsed / duration);
        elapsed += Engine::Time::Delta(useTimeScale ? Engine::TimeBase::Scaled : Engine::TimeBase::Unscaled);
        co_await NextFrame();
    }
    action(1);
}

}  // namespace Tavrin
