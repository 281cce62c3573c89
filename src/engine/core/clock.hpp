#pragma once

#include <array>
#include <atomic>
#include <optional>

#include "engine/core/time.hpp"

namespace Engine {

/// What stands behind `Time`. The runtime advances it.
class Clock {
public:
    /// With a start time the wall clock is virtual and follows the frames; without, it is the system's.
    explicit Clock(std::optional<WallTime> virtualStart);

    void BeginFrame(double seconds, bool gamePaused);
    /// Lets time pass on the virtual wall clock alone.
    void AdvanceWall(double seconds);
    /// Whether one more physics step is due in this frame; if so, it is under way until the next call.
    bool NextPhysicsStep();

    float Delta(TimeBase base) const;
    double Now(TimeBase base) const { return now_[static_cast<int>(base)]; }
    WallTime Wall() const;

    float scale = 1;
    std::int64_t frame = 0;

private:
    std::array<float, 3> delta_{};
    std::array<double, 3> now_{};
    double physicsDebt_ = 0;
    bool inPhysicsStep_ = false;
    std::optional<WallTime> virtualStart_;
    std::atomic<double> virtualSeconds_ = 0;
};

}  // namespace Engine
