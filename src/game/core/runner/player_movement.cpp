/*
 * Holds the rider still until the first touch, then steers it each frame until it is stopped for
 * good.
 */
#include "game/core/runner/player_movement.hpp"

#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/game_manager.hpp"

namespace Game {

void PlayerMovement::OnStart() {
    follower->speed = 0;
    movementSpeed = regularMovementSpeed;
    Hub().adManager->EnableIdleIsTimer();
}

void PlayerMovement::OnFrame() {
    constexpr float kDeadZone = 0.005f;
    if (movementLocked) return;
    // Move spends the input that Tilt clears, so it has to run first. Tilt also runs before the
    // start, or early drags would pile up.
    if (movementStarted && !movementEnded) Move();
    Tilt(std::abs(lastHorizontalMovementInput_) > kDeadZone ? horizontalMovementInput_ : 0);
}

void PlayerMovement::OnTouchBegan(TouchInput) {
    if (!movementStarted && !movementEnded) follower->speed = movementSpeed;
    movementStarted = true;
    Hub().adManager->DisableIdleIsTimer();
}

void PlayerMovement::StopMovement() {
    follower->speed = 0;
    follower->SetEnabled(false);
    movementEnded = true;
}

}  // namespace Game
