#pragma once

#include <deque>
#include <optional>

#include "engine/async/routine_run.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// The routines and invocations of all components, run in the order in which they were started.
class Timers {
public:
    std::shared_ptr<RoutineRun> AddRoutine(Component& owner, Routine routine);
    void AddInvocation(Component& owner, MethodKey key, std::function<void()> call, float seconds, float period);
    /// Without a key, all of the owner's.
    void CancelInvocations(const Component& owner, std::optional<MethodKey> key);
    bool HasInvocation(const Component& owner, MethodKey key) const;

    void RunInvocations();
    void StepRoutines(bool endOfFrame);
    /// Frees the routines that have ended. Never called from inside one.
    void Sweep();
    /// Live routines and pending invocations.
    int Count() const;

private:
    struct OwnedRoutine {
        Ref<Component> owner;
        std::shared_ptr<RoutineRun> run;
    };
    struct Invocation {
        Ref<Component> owner;
        MethodKey key;
        std::function<void()> call;
        double dueTime;
        float period;
    };

    std::vector<OwnedRoutine> routines_;
    std::deque<Invocation> invocations_;  ///< A deque, so that adding one doesn't move the one being called.
};

}  // namespace Engine
