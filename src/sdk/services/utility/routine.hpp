#pragma once

#include <concepts>
#include <memory>

#include "engine/scene/component.hpp"
#include "sdk/services/utility/steps.hpp"

namespace Tavrin {

/// Starts steps that may have no component of their own.
namespace RoutineRunner {

/// The run ends when the owner is destroyed or deactivated. Without an owner it goes to a hidden host that outlasts
/// scenes.
Engine::RoutineHandle Start(Step step, const Engine::Ref<Engine::Component>& owner = {});
void Stop(Engine::RoutineHandle handle);

}  // namespace RoutineRunner

/// A chain of steps, with one frame between the end of each and the start of the next. Copies are the same chain, and
/// a started one runs on without them. Steps may be added while it runs; one that throws is logged and ends the run.
///
///     Routine().Delay(0.5f).Then([this] { Open(); }).Start(this);
class Routine {
public:
    Routine();
    explicit Routine(std::vector<Step> steps);

    Routine& Then(Step step);
    Routine& Then(std::function<void()> action) { return Then(Utility::Action(std::move(action))); }
    Routine& While(std::function<bool()> condition, std::function<void()> action) {
        return Then(Utility::While(std::move(condition), std::move(action)));
    }
    Routine& If(std::function<bool()> condition) { return Then(Utility::If(std::move(condition))); }
    Routine& Delay(float seconds) { return Then(Utility::Delay(seconds)); }
    Routine& Parallel(std::vector<Step> steps) { return Then(Utility::Parallel(std::move(steps))); }
    Routine& InsideThread(std::function<void()> action) { return Then(Utility::ThreadedAction(std::move(action))); }
    template <class T>
    Routine& Interpolate(std::type_identity_t<std::function<void(T)>> action,
                         std::type_identity_t<std::function<T(T, T, float)>> interpolation, T from, T to,
                         EasingFunction easing, float duration, bool useTimeScale = true) {
        return Then(Tween::Interpolate<T>(action, interpolation, from, to, easing, duration, useTimeScale));
    }

    /// Goes on from where the chain stands.
    Routine& Start(const Engine::Ref<Engine::Component>& owner = {});
    void Stop();
    /// Only logs an error: a chain can't be rewound.
    void Reset() const;
    /// From the end of the last step, or `Stop`, to the next `Start`.
    bool IsCompleted() const;

    /// The chain as one step of something else.
    operator Step() const;

private:
    struct Chain;
    static Step Run(std::shared_ptr<Chain> chain);

    std::shared_ptr<Chain> chain_;
};

}  // namespace Tavrin
