#pragma once

#include <string>

#include "engine/ui/label.hpp"
#include "game/showroom/unlock_areas/fill_area.hpp"

namespace Game {

class UnlockableItem;

/// The area in which the walker pays for a podium, coin by coin. What has been paid is kept between runs.
class MoneyUnlockableCollider : public FillArea {
public:
    std::string unlockAreaName;
    float moneyNeeded = 0;
    Ref<SceneObject> moneyTargetTransform;  ///< Where the coins land.
    Ref<Label> moneyAmountText;             ///< What is still owed.
    Ref<UnlockableItem> linkedUnlockableItem;

    float currentMoney = 0;
    float moneyCountedBeforeObjectReach = 0;  ///< With the coins in flight; the walker keeps this count.

    /// A coin has landed. It takes no more than the player has, nor than is owed.
    void ReceiveMoney(float moneyReceivedAmount);

    void OnStart() override;

private:
    std::string CurrentMoneyPrefs() const { return unlockAreaName + "current_money"; }
    float Owed() const { return std::max(moneyNeeded - currentMoney, 0.f); }
    void CheckNeeds();
};

}  // namespace Game
