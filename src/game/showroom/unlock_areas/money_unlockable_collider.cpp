/*
 * Collects payments toward an unlock price. The saved sum is loaded at start; ReceiveMoney moves
 * money from the player's balance into it and stores it, and CheckNeeds updates the label and
 * unlocks the linked item.
 */
#include "game/showroom/unlock_areas/money_unlockable_collider.hpp"

#include "engine/storage/key_value_store.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/showroom/unlock_areas/unlockable_item.hpp"

namespace Game {

void MoneyUnlockableCollider::OnStart() {
    currentMoney = moneyCountedBeforeObjectReach = std::max(Saved::Amount(CurrentMoneyPrefs()), 0.f);
    CheckNeeds();
}

void MoneyUnlockableCollider::ReceiveMoney(float moneyReceivedAmount) {
    EconomyManager& economy = *Hub().economyManager;
    // With 700 in the balance and 400 owed, a coin of 1000 takes 400.
    const float amount = std::min({moneyReceivedAmount, economy.GlobalMoney(), Owed()});
    if (amount <= 0) return;
    economy.SetGlobalMoney(economy.GlobalMoney() - amount);
    // The last coin settles the price exactly, however the sum rounds.
    currentMoney = amount == Owed() ? moneyNeeded : currentMoney + amount;
    Store().SetFloat(CurrentMoneyPrefs(), currentMoney);
    CheckNeeds();
}

void MoneyUnlockableCollider::CheckNeeds() {
    moneyAmountText->SetText(EconomyManager::GetFormattedString(Owed()));
    // Exact comparison works because Owed stops at 0 and the last payment sets currentMoney to
    // moneyNeeded.
    if (Owed() == 0) linkedUnlockableItem->UnlockObject();
}

}  // namespace Game
