#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/time.hpp"

namespace Engine {

class RoutineRun;

/// What a routine waits for with `co_await`. Made by the functions below.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, Seconds, Condition };

    explicit Wait(Kind kind) : kind(kind) {}

    Kind kind;
    float seconds = 0;
    TimeBase base = TimeBase::Scaled;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
/// Takes at least until the next frame.
Wait WaitSeconds(float seconds, TimeBase base = TimeBase::Scaled);
/// Tested at once, then each frame. Capture only pointers, references and numbers, or name the wait first: g++ 12
/// destroys other captures twice inside a `co_await` expression.
Wait WaitUntil(std::function<bool()> condition);

/// A started routine. It may outlive the routine, and an empty one is simply not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    /// Safe from anywhere; from inside the routine it takes effect at the next wait.
    void Stop();
    /// Lets a routine `co_await` the handle.
    operator Wait() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

/// A coroutine stepped by the frame loop. It does nothing until a component starts it or another routine awaits it.
/// It may `co_await` a `Wait`, anything that converts to one, or another `Routine`. Take parameters by value, and
/// don't write one as a capturing lambda: the captures would be gone at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        Suspension await_transform(const Wait& wait);
        Suspension await_transform(Routine&& inner);
    };

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame_); }

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace Engine
