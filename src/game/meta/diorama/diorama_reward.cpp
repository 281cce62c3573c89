/*
 * Turns a reward's amount into currency: `Claim` hands it to the hub and waits a frame, and
 * `AmountFormatter` lends the economy's format once its manager exists.
 */
#include "game/meta/diorama/diorama_reward.hpp"

#include "engine/core/log.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"

namespace Game {

DioramaReward::Formatter DioramaRewardCurrency::AmountFormatter() const {
    if (!GameManager::instance || !Hub().economyManager) return nullptr;
    return EconomyManager::FormatString;
}

Routine DioramaRewardCurrency::Claim(float amount) {
    Log::Info("Claiming {} currency", amount);
    if (GameManager::instance) Hub().PayOut(amount);
    co_await NextFrame();
}

}  // namespace Game
