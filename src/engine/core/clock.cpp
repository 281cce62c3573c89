/*
 * Turns the real length of each frame into scaled, unscaled and real time, and backs the static
 * `Time` functions. `BeginFrame` sets the frame's steps and adds the scaled one to a debt, which
 * repeated calls of `NextPhysicsStep` pay off in fixed steps until one answers false.
 */
#include "engine/core/clock.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"

namespace Engine {
namespace {

// After a hitch the game slows down instead of jumping.
constexpr double kLongestFrame = 1.0 / 3;

Clock& TheClock() { return Runtime::Current().FrameClock(); }

}  // namespace

Clock::Clock(std::optional<WallTime> virtualStart) : virtualStart_(virtualStart) {}

void Clock::BeginFrame(double seconds, bool gamePaused) {
    ++frame;
    // A hitch of 2 s counts as 1/3 s of game time, while the third base still gets the full 2 s,
    // even in a pause.
    const double unscaled = gamePaused ? 0 : std::min(seconds, kLongestFrame);
    // `TimeBase` values index these arrays, so the order here must match that enum.
    const std::array<double, 3> steps{unscaled * scale, unscaled, seconds};
    for (std::size_t base = 0; base < steps.size(); ++base) {
        delta_[base] = static_cast<float>(steps[base]);
        now_[base] += steps[base];
    }
    physicsDebt_ += steps[0];
    AdvanceWall(seconds);
}

// Load and store are separate, so only one thread at a time may advance this. The atomic covers
// readers on other threads.
void Clock::AdvanceWall(double seconds) { virtualSeconds_ = virtualSeconds_ + seconds; }

bool Clock::NextPhysicsStep() {
    // What is left of the debt carries over: if a step were 0.02 s, a frame of 0.05 s would run
    // two and leave 0.01 s.
    inPhysicsStep_ = physicsDebt_ >= Time::kPhysicsStep;
    if (inPhysicsStep_) physicsDebt_ -= Time::kPhysicsStep;
    return inPhysicsStep_;
}

float Clock::Delta(TimeBase base) const {
    // During a physics step only the scaled delta changes; the other bases keep the frame's own.
    return inPhysicsStep_ && base == TimeBase::Scaled ? Time::kPhysicsStep : delta_[static_cast<int>(base)];
}

WallTime Clock::Wall() const {
    if (!virtualStart_) return std::chrono::system_clock::now();
    return *virtualStart_ +
           std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(virtualSeconds_.load()));
}

float Time::Delta(TimeBase base) { return TheClock().Delta(base); }
double Time::Now(TimeBase base) { return TheClock().Now(base); }
std::int64_t Time::Frame() { return TheClock().frame; }
float Time::Scale() { return TheClock().scale; }
// Negative scales and NaN fail the comparison and become 0, which halts scaled time.
void Time::SetScale(float scale) { TheClock().scale = scale > 0 ? std::min(scale, 100.0f) : 0; }
WallTime Time::Wall() { return Runtime::Exists() ? TheClock().Wall() : std::chrono::system_clock::now(); }

}  // namespace Engine
