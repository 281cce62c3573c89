#pragma once

#include "engine/scene/scene_object.hpp"
#include "game/prelude.hpp"

namespace Engine {
class ParticleEmitter;
}

namespace Game {

/// What carries a car down the strip, along its own forward axis. Speeds are units a second.
class DragRig : public Component {
public:
    Ref<ParticleEmitter> launchSmoke;
    float currentSpeed = 0;
    bool moving = false;
    bool finishedRace = false;

    float ConvertMeterPerSecond() const { return currentSpeed / 3600; }

    void OnFrame() override;

protected:
    void Launch();
    /// Changes the speed evenly from what it is now, in place of any earlier speed-up.
    void SpeedUpTo(float speed, float seconds);
    /// Stands still, but keeps `currentSpeed`.
    void Halt();

private:
    Routine SpeedUp(float speed, float seconds);

    RoutineHandle speedUp_;
};

}  // namespace Game
