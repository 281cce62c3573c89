/*
 * Sends one coin to a money area: GoToBuildPosition stores the area and its target and starts Fly,
 * which moves the coin frame by frame and then pays through ReceiveMoney.
 */
#include "game/showroom/unlock_areas/money.hpp"

#include "engine/core/time.hpp"
#include "game/showroom/unlock_areas/money_unlockable_collider.hpp"

namespace Game {

void Money::GoToBuildPosition(MoneyUnlockableCollider& unlockable) {
    unlockableArea = unlockable;
    target = unlockable.moneyTargetTransform;
    StartRoutine(Fly());
}

Routine Money::Fly() {
    constexpr float kSeconds = 0.5f;
    // Both ends are read once, so a target that moves during the flight isn't followed.
    const Vec3 from = Object().Position(), to = target->Position();
    for (float elapsed = 0; elapsed < kSeconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        Object().SetPosition(Slerp(from, to, Clamp01(elapsed / kSeconds)));
    }
    unlockableArea->ReceiveMoney(kValue);
    SetActive(false);
}

}  // namespace Game
