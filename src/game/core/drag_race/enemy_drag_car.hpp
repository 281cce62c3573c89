#pragma once

#include "game/core/drag_race/drag_rig.hpp"

namespace Game {

/// The opponent, who gains speed evenly and drives on past the finish.
class EnemyDragCar : public DragRig {
public:
    static constexpr float kSecondsToMaxSpeed = 13;

    float maxSpeed = 220;

    void StartMovingCar() {
        Launch();
        SpeedUpTo(maxSpeed, kSecondsToMaxSpeed);
    }
    void StopMovingCar() { Halt(); }
    void InitializeDragCarToDefaults() {
        Halt();
        currentSpeed = 0;
        finishedRace = false;
    }
};

}  // namespace Game
