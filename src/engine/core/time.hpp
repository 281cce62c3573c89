#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

using WallTime = std::chrono::system_clock::time_point;

enum class TimeBase {
    Scaled,    ///< Game time: follows the time scale, and stands still while the game is paused.
    Unscaled,  ///< Ignores the time scale, and stands still while the game is paused.
    Real,      ///< Runs on under an overlay that covers the game.
};

/// The running application's one clock, in seconds. Main thread only, but for `Wall`.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;
/// Allowed for rounding when a deadline is compared with a sum of frames.
inline constexpr double kTolerance = 1e-6;

/// The length of this frame; `Scaled` is `kPhysicsStep` during a physics step.
float Delta(TimeBase base = TimeBase::Scaled);
/// From the application's start to this frame.
double Now(TimeBase base = TimeBase::Scaled);
/// The number of the frame under way, from 1.
std::int64_t Frame();
float Scale();
void SetScale(float scale);
/// The calendar's time; `DateTime` reads it.
WallTime Wall();

}  // namespace Time
}  // namespace Engine
