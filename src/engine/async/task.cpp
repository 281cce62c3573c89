/*
 * Settles the outcome of a task once and resumes the coroutines waiting for it. A TaskOutcome
 * keeps its state under a mutex and hands its continuations to the main thread; a TaskFrame
 * enlists its coroutine with the scheduler and resumes it through a weak handle, so that one
 * already destroyed is left alone. Delay, WhenAll and Detach build on these.
 */
#include "engine/async/task.hpp"

#include <utility>

#include "engine/async/scheduler.hpp"
#include "engine/core/log.hpp"

namespace Engine {
namespace Detail {

bool TaskOutcome::IsDone() const {
    const std::scoped_lock lock(mutex_);
    return done_;
}

std::exception_ptr TaskOutcome::Error() const {
    const std::scoped_lock lock(mutex_);
    return error_;
}

void TaskOutcome::Then(std::function<void()> continuation) {
    std::unique_lock lock(mutex_);
    if (!done_) return continuations_.push_back(std::move(continuation));
    // Unlocked first, as the continuation may question this same outcome, which takes the lock
    // again.
    lock.unlock();
    // A worker can finish between an awaiter's test and its suspension; resuming it here is safe, as it is suspended.
    Log::Guard(continuation);
}

bool TaskOutcome::Fail(std::exception_ptr error) {
    return Settle([&] { error_ = std::move(error); });
}

bool TaskOutcome::Settle(const std::function<void()>& store) {
    std::unique_lock lock(mutex_);
    // The first to settle wins; a later result or failure is not stored, and its caller gets
    // false.
    if (done_) return false;
    // Stored before `done_` is set and under the same lock, so whoever sees the task done also
    // sees its outcome.
    store();
    done_ = true;
    auto continuations = std::exchange(continuations_, {});
    lock.unlock();
    for (auto& continuation : continuations) {
        IsMainThread() ? Log::Guard(continuation) : PostToMainThread(std::move(continuation));
    }
    return true;
}

TaskFrame::~TaskFrame() {
    if (Scheduler* scheduler = FindService<Scheduler>()) scheduler->ForgetFrame(id_);
}

void TaskFrame::Enlist(std::coroutine_handle<> handle) {
    handle_ = std::make_shared<std::coroutine_handle<>>(handle);
    if (Scheduler* scheduler = FindService<Scheduler>()) id_ = scheduler->RememberFrame(handle);
}

void TaskFrame::ResumeAfter(TaskOutcome& outcome) {
    outcome.Then([weak = std::weak_ptr(handle_)] {
        std::coroutine_handle<> handle;
        // Copied out so that no strong reference is held during the resume, which may run the
        // coroutine to its end.
        if (const auto alive = weak.lock()) handle = *alive;
        const Scheduler* scheduler = FindService<Scheduler>();
        // A stopped scheduler destroys the waiting frames itself, newest first, so none may run on
        // after that.
        if (handle && !(scheduler && scheduler->HasStopped())) handle.resume();
    });
}

}  // namespace Detail

Task<> Delay(std::chrono::duration<double> duration, const CancelToken& token) {
    const CompletionSource<> source;
    source.CancelWith(token);
    Service<Scheduler>().CompleteAfter(duration.count(), source);
    return source.GetTask();
}

// Even a zero delay goes through the scheduler's queue, so the caller always gives up its turn.
Task<> NextTurn() { return Delay(std::chrono::seconds(0)); }

// Awaits every task even after a failure, so none is left unfinished when the error is rethrown.
// The error kept is the first in list order, not in time.
Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

namespace {

Task<> LogFailure(Task<> task) {
    // CancelledError is itself a std::exception, so its handler has to come first; cancellation
    // counts as a normal end and isn't logged.
    try {
        co_await task;
    } catch (const CancelledError&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace

void Detach(Task<> task) { LogFailure(std::move(task)); }

}  // namespace Engine
