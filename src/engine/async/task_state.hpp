#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

/// The machinery behind `Task`.
namespace Engine::Detail {

/// An outcome that is set once, from any thread, and whose continuations run on the main thread.
class TaskOutcome {
public:
    bool IsDone() const;
    std::exception_ptr Error() const;
    /// Calls back at once when the outcome is already set.
    void Then(std::function<void()> continuation);
    bool Fail(std::exception_ptr error);

protected:
    /// Runs `store` and the continuations, unless the outcome is already set.
    bool Settle(const std::function<void()>& store);

private:
    mutable std::mutex mutex_;
    bool done_ = false;
    std::exception_ptr error_;
    std::vector<std::function<void()>> continuations_;
};

template <class T>
class TaskState : public TaskOutcome {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool Succeed(Value value) {
        return Settle([&] { value_.emplace(std::move(value)); });
    }

    T Result() const {
        if (const auto error = Error()) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>) return value_.value();
    }

private:
    std::optional<Value> value_;
};

/// A task's coroutine, known to the scheduler so that those still waiting at quit can be destroyed.
class TaskFrame {
public:
    TaskFrame() = default;
    TaskFrame(const TaskFrame&) = delete;
    ~TaskFrame();

    /// Resumes this coroutine once `outcome` is set, unless it has been destroyed by then.
    void ResumeAfter(TaskOutcome& outcome);

protected:
    void Enlist(std::coroutine_handle<> handle);

private:
    std::shared_ptr<std::coroutine_handle<>> handle_;
    std::uint64_t id_ = 0;
};

template <class T>
struct TaskReturn {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
};

template <>
struct TaskReturn<void> {
    std::optional<std::monostate> value;
    void return_void() { value.emplace(); }
};

}  // namespace Engine::Detail
