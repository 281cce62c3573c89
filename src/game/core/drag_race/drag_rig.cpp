/*
 * Moves a rig forward by its current speed while a routine changes that speed over time. Launch
 * and Halt switch the motion, and SpeedUpTo replaces any ramp still running.
 */
#include "game/core/drag_race/drag_rig.hpp"

#include "engine/particles/particle_emitter.hpp"

namespace Game {

void DragRig::OnFrame() {
    if (moving) Object().SetPosition(Object().Position() + Object().Forward() * (currentSpeed * Time::Delta()));
}

void DragRig::Launch() {
    moving = true;
    finishedRace = false;
    launchSmoke->Play();
}

void DragRig::SpeedUpTo(float speed, float seconds) {
    speedUp_.Stop();
    speedUp_ = StartRoutine(SpeedUp(speed, seconds));
}

Routine DragRig::SpeedUp(float speed, float seconds) {
    const float startSpeed = currentSpeed;
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // From 60 to 100 in 4 seconds, the speed is 70 after one.
        currentSpeed = Lerp(startSpeed, speed, Clamp01(elapsed / seconds));
    }
}

void DragRig::Halt() {
    speedUp_.Stop();
    moving = false;
}

}  // namespace Game
