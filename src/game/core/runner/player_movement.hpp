#pragma once

#include "game/core/runner/road_rider.hpp"

namespace Game {

/// A plain rider with no worth and no finish, for a road that is only to be driven. Whoever places it connects its
/// three touch operations. The idle interstitial is armed until the first touch.
class PlayerMovement : public RoadRider {
public:
    float regularMovementSpeed = 11;
    bool movementStarted = false;
    bool movementEnded = false;

    void OnTouchBegan(TouchInput touch);
    void PauseMovement() { movementLocked = true; }
    void StartMovement() { movementLocked = false; }
    void StopMovement();

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Game
