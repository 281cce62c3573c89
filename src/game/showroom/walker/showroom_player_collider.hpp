#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.hpp"
#include "game/prelude.hpp"

namespace Game {

class Money;
class MoneyUnlockableCollider;
class ShowRoomItem;

/// Reacts to what the walker steps into: a podium offers its car, the door leaves, and a money area draws coins.
/// It shares its object with the walker's collider.
class ShowroomPlayerCollider : public Component {
public:
    float spendTime = 0;  ///< Seconds between two coins.
    int poolCount = 0;    ///< Should cover the coins in flight; the pool never grows.
    std::function<Money&()> pooledObject;
    Ref<SceneObject> moneySpawnPoint;

    std::vector<Ref<Money>> pool;
    Ref<ShowRoomItem> interactedShowroomItem;  ///< The podium entered last.
    Ref<MoneyUnlockableCollider> interactedUnlockable;
    bool inSpendArea = false;
    float timeLeft = 0;  ///< Until the next coin.

    void OnStart() override { PoolObjects(); }
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

private:
    void EnterPodium(ShowRoomItem& podium);
    void SetSpendArea(MoneyUnlockableCollider* area);
    void PoolObjects();
    Ref<Money> GetFromPool() const;
    void SpendMoney();
};

}  // namespace Game
