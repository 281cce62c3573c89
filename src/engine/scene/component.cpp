/*
 * Drives a component through its life and sends its callbacks, each guarded so that an exception
 * stays inside it. `Refresh` compares what should be running with `running_` and sends only the
 * difference, so it can be called after any change. Routines, timed calls and removal are passed
 * on to the `Scene` service.
 */
#include "engine/scene/component.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"

namespace Engine {

Component::~Component() = default;

void Component::SetActive(bool active) const { object_->SetActive(active); }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Destroy() { Service<Scene>().DestroyLater(*this); }

void Component::Refresh() {
    if (life_ == Life::Wired && object_->IsActive()) {
        // Changed before the callback, so a `Refresh` from inside `OnCreate` does not create it
        // twice.
        life_ = Life::Created;
        Log::Guard([this] { OnCreate(); });
    }
    if (life_ != Life::Created) return;
    // Only deactivating the object stops routines; disabling the component leaves them going.
    if (!object_->IsActive()) StopAllRoutines();

    const bool running = enabled_ && object_->IsActive();
    // The flag is updated before the callback, so a nested `Refresh` with nothing new returns
    // here.
    if (std::exchange(running_, running) == running) return;
    if (running && !started_) Service<Scene>().QueueStart(*this);
    Log::Guard([&] { running ? OnEnable() : OnDisable(); });
}

void Component::End() {
    // Once `Ended` is set, `Refresh` sends nothing more, even if these callbacks change the
    // enabled flag.
    if (std::exchange(life_, Life::Ended) == Life::Created) {
        if (std::exchange(running_, false)) Log::Guard([this] { OnDisable(); });
        Log::Guard([this] { OnDestroy(); });
    }
    StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (life_ == Life::Ended) return {};
    if (!object_->IsActive()) {
        Log::Warning("A routine was not started, because \"{}\" is inactive.", object_->name);
        return {};
    }
    const auto run = Service<Scene>().timers.AddRoutine(*this, std::move(routine));
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Stored before the first `Resume`, so that `StopAllRoutines` called from within the routine
    // reaches it too.
    routines_.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (RoutineHandle& handle : routines_) handle.Stop();
    routines_.clear();
}

void Component::Schedule(MethodKey key, std::function<void()> call, float seconds, float period) {
    Service<Scene>().timers.AddInvocation(*this, key, std::move(call), seconds, period);
}

void Component::Unschedule(MethodKey key) { Service<Scene>().timers.CancelInvocations(*this, key); }

void Component::CancelAllInvokes() { Service<Scene>().timers.CancelInvocations(*this, std::nullopt); }

bool Component::IsScheduled(MethodKey key) const { return Service<Scene>().timers.HasInvocation(*this, key); }

}  // namespace Engine
