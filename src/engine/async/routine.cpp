/*
 * Runs nested coroutines from a stack, of which only the innermost is resumed. A `co_await` either
 * records a wait through Begin or pushes another routine, and the suspension hands control back to
 * the loop in Resume. That loop carries on with whatever is on top until a wait is recorded, the
 * stack is empty or the run is stopped. Step later tests the wait and enters Resume again.
 */
#include "engine/async/routine.hpp"

#include "engine/async/routine_run.hpp"
#include "engine/core/log.hpp"

namespace Engine {

Wait NextFrame() { return Wait(Wait::Kind::Frame); }

Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

Wait WaitSeconds(float seconds, TimeBase base) {
    Wait wait(Wait::Kind::Seconds);
    wait.seconds = seconds;
    wait.base = base;
    return wait;
}

Wait WaitUntil(std::function<bool()> condition) {
    Wait wait(Wait::Kind::Condition);
    wait.condition = std::move(condition);
    return wait;
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto run = run_.lock()) run->Stop();
}

RoutineHandle::operator Wait() const {
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

Routine::Suspension Routine::promise_type::await_transform(const Wait& wait) {
    // A condition that already holds doesn't suspend at all. A stopped run skips the test and
    // suspends, which is where the stop takes hold.
    if (wait.kind == Wait::Kind::Condition && run->IsRunning() && wait.condition()) return {true};
    run->Begin(wait);
    return {false};
}

Routine::Suspension Routine::promise_type::await_transform(Routine&& inner) {
    // An empty routine isn't pushed, so the loop in Resume goes straight back to the outer one.
    run->Push(std::move(inner));
    return {false};
}

RoutineRun::RoutineRun(Routine routine) { Push(std::move(routine)); }

RoutineRun::~RoutineRun() {
    // Inner routines may refer to the locals of outer ones.
    while (!stack_.empty()) stack_.pop_back();
}

void RoutineRun::Push(Routine routine) {
    if (!routine) return;
    routine.frame_.promise().run = this;
    stack_.push_back(std::move(routine));
}

void RoutineRun::Begin(const Wait& wait) {
    wait_ = wait;
    waitFrame_ = Time::Frame();
    dueTime_ = Time::Now(wait.base) + wait.seconds;
    waiting_ = true;
}

void RoutineRun::Resume() {
    waiting_ = false;
    while (IsRunning() && !waiting_) {
        // Copied, since the routine may push an inner one while it runs and so move the stack's
        // storage.
        const Routine::Frame frame = stack_.back().frame_;
        frame.resume();
        if (!frame.done()) continue;
        // Taken before the pop, which destroys the frame and the promise holding the error.
        const std::exception_ptr error = frame.promise().error;
        stack_.pop_back();
        if (!error) continue;
        // An error ends the whole run; the outer routines don't get to catch it.
        Stop();
        Log::Guard([&] { std::rethrow_exception(error); });
    }
}

bool RoutineRun::IsWaitOver(bool endOfFrame) const {
    // Comes before the frame test, so a wait for the end of the frame can be over in the frame
    // that began it.
    if (endOfFrame) return wait_.kind == Wait::Kind::EndOfFrame;
    if (Time::Frame() == waitFrame_) return false;
    switch (wait_.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Seconds:
            return Time::Now(wait_.base) + Time::kTolerance >= dueTime_;
        case Wait::Kind::Condition:
            return wait_.condition();
        case Wait::Kind::EndOfFrame:
            break;
    }
    return false;
}

void RoutineRun::Step(bool endOfFrame) {
    // Guards against a condition that throws; what a routine itself throws is kept in its promise.
    try {
        if (IsRunning() && waiting_ && IsWaitOver(endOfFrame)) Resume();
    } catch (const std::exception& error) {
        Stop();
        Log::Exception(error);
    }
}

}  // namespace Engine
