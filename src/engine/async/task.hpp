#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/async/task_state.hpp"

namespace Engine {

template <class T>
class CompletionSource;

/// A result that comes later, or an exception. Copies share it, and any number of tasks may `co_await` it.
///
/// A coroutine that returns a task starts at once, lives until it ends or the application quits, and always runs on
/// the main thread. It has no owner: one that uses `this` must keep it alive or check a `Ref`. Take parameters by
/// value, and don't write one as a capturing lambda. A default task has already succeeded.
template <class T = void>
class Task {
    using State = Detail::TaskState<T>;

public:
    struct promise_type : Detail::TaskFrame, Detail::TaskReturn<T> {
        std::shared_ptr<State> state = std::make_shared<State>();
        std::exception_ptr error;

        promise_type() {}
        Task get_return_object() {
            Enlist(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(state);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Published here, so that the body's locals are gone by the time its awaiters resume.
        std::suspend_never final_suspend() noexcept {
            error ? state->Fail(error) : state->Succeed(std::move(*this->value));
            return {};
        }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() : Task(std::make_shared<State>()) { state_->Succeed({}); }

    bool IsDone() const { return state_->IsDone(); }
    bool HasFailed() const { return state_->Error() != nullptr; }
    /// Of a task that is done: its value, or its exception thrown.
    T Result() const { return state_->Result(); }
    /// Calls back on the main thread when the task is done, however it ends; at once if it already is.
    void Then(std::function<void()> continuation) const { state_->Then(std::move(continuation)); }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        awaiter.promise().ResumeAfter(*state_);
    }
    T await_resume() const { return Result(); }

private:
    friend class CompletionSource<T>;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

/// Completes a task by hand, from any thread. Copies share the task. Each setter answers whether it was the first.
/// On the main thread the task's awaiters resume before the setter returns; otherwise in the next frame.
template <class T = void>
class CompletionSource {
    using State = Detail::TaskState<T>;

public:
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->IsDone(); }

    bool SetResult(typename State::Value value = {}) const { return Held()->Succeed(std::move(value)); }
    bool SetException(std::exception_ptr error) const { return Held()->Fail(std::move(error)); }
    /// Makes the task end as cancelled when the token is.
    void CancelWith(const CancelToken& token) const {
        token.OnCancel(state_, [state = state_.get()] { state->Fail(std::make_exception_ptr(CancelledError())); });
    }

private:
    // An awaiter may destroy this source as it resumes.
    std::shared_ptr<State> Held() const { return state_; }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

template <class T>
Task<T> CompletedTask(T value) {
    CompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

bool IsMainThread();
/// Runs `work` on the main thread in the next frame's task stage. From any thread; dropped after quitting.
void PostToMainThread(std::function<void()> work);

/// Ends after that much real time, or with `CancelledError`. Takes at least until the next frame.
Task<> Delay(std::chrono::duration<double> duration, const CancelToken& token = {});
/// Ends in the next frame.
Task<> NextTurn();
/// Ends when all have, with the first exception among them.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Lets a task run on alone, and logs its exception unless that is a cancellation.
void Detach(Task<> task);

/// True as soon as `task` is done, however it ends; false if `limit` passes first.
template <class T>
Task<bool> FinishesWithin(const Task<T>& task, std::chrono::duration<double> limit) {
    const CompletionSource<bool> verdict;
    const CancelSource timer;
    Delay(limit, timer.Token()).Then([verdict] { verdict.SetResult(false); });
    task.Then([verdict, timer] {
        verdict.SetResult(true);
        timer.Cancel();
    });
    return verdict.GetTask();
}

}  // namespace Engine
