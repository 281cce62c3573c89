#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/routine.hpp"

namespace Engine {

/// A routine under way: its stack of nested routines and the wait of the innermost.
class RoutineRun {
public:
    explicit RoutineRun(Routine routine);
    RoutineRun(const RoutineRun&) = delete;
    ~RoutineRun();

    /// Runs to the next wait. An exception is logged and ends the routine.
    void Resume();
    /// Resumes if the wait is over. Called twice a frame, the second time at its end.
    void Step(bool endOfFrame);
    void Stop() { stopped_ = true; }
    bool IsRunning() const { return !stopped_ && !stack_.empty(); }
    bool AwaitsEndOfFrame() const { return waiting_ && wait_.kind == Wait::Kind::EndOfFrame; }

private:
    friend struct Routine::promise_type;

    void Push(Routine routine);
    void Begin(const Wait& wait);
    bool IsWaitOver(bool endOfFrame) const;

    std::vector<Routine> stack_;
    Wait wait_{Wait::Kind::Frame};
    std::int64_t waitFrame_ = 0;
    double dueTime_ = 0;
    bool waiting_ = false;
    bool stopped_ = false;
};

}  // namespace Engine
