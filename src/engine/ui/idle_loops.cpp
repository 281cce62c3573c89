#include "engine/ui/idle_loops.hpp"

#include <cmath>

namespace Engine {

void IdleLoop::Restart() {
    startedAt_ = Time::Now(TimeBase::Real);
    Show(0);
}

void IdleLoop::OnFrame() { Show(static_cast<float>(Time::Now(TimeBase::Real) - startedAt_)); }

void Turning::Show(float seconds) { Object().SetLocalEuler({0, 0, degreesPerSecond * seconds}); }

void Pulsing::Show(float seconds) {
    const float risen = 1 - std::abs(std::fmod(seconds / swellSeconds, 2.0f) - 1);
    (target ? *target : Object()).SetLocalScale(restScale * Lerp(1.0f, swell, Eased(ease, risen)));
}

void Sweeping::Show(float seconds) {
    const float passes = std::fmod(seconds, (slidesBack ? 2 : 1) * passSeconds + restSeconds) / passSeconds;
    const float progress = Eased(ease, passes) - (slidesBack ? Eased(ease, passes - 1) : 0);
    target->SetAnchoredX(Lerp(fromX, toX, progress));
}

}  // namespace Engine
