/*
 * Keeps delayed calls and running routines, each tied to a component by reference. Both passes fix
 * their count at the start, so work added during a pass waits for a later one. Invocations are
 * retired by clearing their owner and erased after the pass; ended routines stay until Sweep.
 */
#include "engine/scene/timers.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

// Only stores the routine; its first step comes with a later StepRoutines.
std::shared_ptr<RoutineRun> Timers::AddRoutine(Component& owner, Routine routine) {
    routines_.push_back({owner, std::make_shared<RoutineRun>(std::move(routine))});
    return routines_.back().run;
}

void Timers::AddInvocation(Component& owner, MethodKey key, std::function<void()> call, float seconds, float period) {
    invocations_.push_back({owner, key, std::move(call), Time::Now() + seconds, period});
}

void Timers::CancelInvocations(const Component& owner, std::optional<MethodKey> key) {
    for (Invocation& invocation : invocations_) {
        // Clears the owner instead of erasing, because a call running inside RunInvocations may
        // cancel, and erasing would shift the entries under that loop.
        if (invocation.owner.Get() == &owner && (!key || invocation.key == *key)) invocation.owner = nullptr;
    }
}

bool Timers::HasInvocation(const Component& owner, MethodKey key) const {
    return std::ranges::any_of(invocations_, [&](const Invocation& invocation) {
        return invocation.owner.Get() == &owner && invocation.key == key;
    });
}

void Timers::RunInvocations() {
    for (std::size_t i = 0, count = invocations_.size(); i < count; ++i) {
        Invocation& invocation = invocations_[i];
        // The tolerance lets a call run this frame when rounding puts its due time a hair ahead of
        // now.
        if (!invocation.owner || invocation.dueTime > Time::Now() + Time::kTolerance) continue;
        if (invocation.owner->Object().IsPaused()) continue;
        if (invocation.period > 0) {
            // Counted from the due time, not from now, so lateness doesn't build up: due at 1.0
            // with a period of 0.5 and run at 1.03, it is next due at 1.5. A call several periods
            // late catches up once per pass.
            invocation.dueTime += invocation.period;
        } else {
            // Retired before the call, so inside it HasInvocation no longer finds this entry, and
            // the call may schedule itself again.
            invocation.owner = nullptr;
        }
        Log::Guard(invocation.call);
    }
    std::erase_if(invocations_, [](const Invocation& invocation) { return !invocation.owner; });
}

void Timers::StepRoutines(bool endOfFrame) {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        const Component* owner = routines_[i].owner.Get();
        // Stepping may start routines and reallocate the vector, hence the index; the run itself
        // sits behind a shared pointer and doesn't move.
        if (owner && !owner->Object().IsPaused()) routines_[i].run->Step(endOfFrame);
    }
}

void Timers::Sweep() {
    // Held until the list is whole again, since the destructors of a routine's locals may start others.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    std::erase_if(routines_, [&](const OwnedRoutine& routine) {
        // Both are needed to stay: a routine goes when its owner is gone, even if it hasn't
        // finished.
        if (routine.owner && routine.run->IsRunning()) return false;
        ended.push_back(routine.run);
        return true;
    });
}

// Ended routines and retired invocations still in the lists aren't counted.
int Timers::Count() const {
    return static_cast<int>(
        std::ranges::count_if(routines_, [](const OwnedRoutine& routine) { return routine.run->IsRunning(); }) +
        std::ranges::count_if(invocations_, [](const Invocation& invocation) { return bool(invocation.owner); }));
}

}  // namespace Engine
