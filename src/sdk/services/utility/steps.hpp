#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/async/routine.hpp"

namespace Tavrin {

/// Something that unfolds over frames and does nothing until it is run. Any engine routine is a step.
using Step = Engine::Routine;
using EasingFunction = std::function<float(float)>;

/// Collects steps, which can't be copied out of a braced list.
template <class... Each>
std::vector<Step> Steps(Each&&... each) {
    std::vector<Step> steps;
    (steps.push_back(std::forward<Each>(each)), ...);
    return steps;
}

/// Ready-made steps. In a coroutine, name one that takes a lambda before awaiting it.
namespace Utility {

/// Takes no frame.
Step Action(std::function<void()> action);
/// In scaled time. Zero takes no frame.
Step Delay(float seconds);
/// Waits until the condition holds.
Step If(std::function<bool()> condition);
/// Runs the action once a frame while the condition holds.
Step While(std::function<bool()> condition, std::function<void()> action);
/// Resumes every step once a frame, whatever it waits for, and ends a frame after the last has.
Step Parallel(std::vector<Step> steps);
/// One after another, with no frame between them.
Step Then(std::vector<Step> steps);
/// Runs the action on a worker thread and waits for it. What it throws is dropped.
Step ThreadedAction(std::function<void()> action);

}  // namespace Utility

namespace Tween {

/// Hands `action` the fraction of `duration` that has passed, once a frame from 0, and lastly exactly 1.
Step Progress(std::function<void(float)> action, float duration, bool useTimeScale);

/// Hands `action` values from `from` to `to`, made by `interpolation` from the eased fraction of `duration`.
template <class T>
Step Interpolate(std::type_identity_t<std::function<void(T)>> action,
                 std::type_identity_t<std::function<T(T, T, float)>> interpolation, T from, T to, EasingFunction easing,
                 float duration, bool useTimeScale = true) {
    return Progress([=](float t) { action(interpolation(from, to, easing(t))); }, duration, useTimeScale);
}

}  // namespace Tween
}  // namespace Tavrin
