/*
 * Turns the walker's trigger contacts into showroom actions, by the tag of what it meets. Podium
 * contacts set the car to customize and its view button, and the escape leaves. A spend area is
 * only remembered on contact; OnFrame then launches one pooled coin per interval towards it while
 * money lasts. Each launch is counted in advance on the area, so that coins still in flight count
 * towards its price.
 */
#include "game/showroom/walker/showroom_player_collider.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/showroom/customization/customization_controller.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/unlock_areas/money.hpp"
#include "game/showroom/unlock_areas/money_unlockable_collider.hpp"
#include "game/showroom/walker/tags.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game {

void ShowroomPlayerCollider::OnTriggerEnter(const Contact& contact) {
    const SceneObject& other = contact.other;
    if (other.tag == ShowroomTags::kPodium) EnterPodium(*other.Get<ShowRoomItem>());
    if (other.tag == ShowroomTags::kEscape) Hub().uiManager->OnShowroomExitButtonClicked();
    if (other.tag == ShowroomTags::kSpendArea) SetSpendArea(other.Get<MoneyUnlockableCollider>());
}

void ShowroomPlayerCollider::OnTriggerExit(const Contact& contact) {
    // An exit from a podium other than the one entered last says nothing about the button.
    if (interactedShowroomItem && &contact.other == &interactedShowroomItem->Object()) {
        Hub().uiManager->EnableViewCarButton(false, *interactedShowroomItem);
    }
    if (contact.other.tag == ShowroomTags::kSpendArea) SetSpendArea(nullptr);
}

void ShowroomPlayerCollider::EnterPodium(ShowRoomItem& podium) {
    interactedShowroomItem = podium;
    if (podium.IsEmpty()) return;
    // Assigned before the button shows, so that a press finds the right car.
    Hub().customizationController->assignedShowroomCar = podium.assignedCar;
    Hub().uiManager->EnableViewCarButton(true, podium);
}

void ShowroomPlayerCollider::SetSpendArea(MoneyUnlockableCollider* area) {
    interactedUnlockable = area;
    inSpendArea = area != nullptr;
    if (area) area->moneyCountedBeforeObjectReach = area->currentMoney;
}

void ShowroomPlayerCollider::OnFrame() {
    if (!inSpendArea) return;
    // A collider that is switched off reports no exit, and the paying must not go on behind the player's back.
    if (!Object().Get<Collider>()->IsEnabled()) return SetSpendArea(nullptr);
    if ((timeLeft -= Time::Delta()) > 0) return;
    // Set afresh rather than added to, so a long frame sends one coin, not several: with a
    // spendTime of 0.1, a frame of 0.25 still sends one.
    timeLeft = spendTime;
    if (Hub().economyManager->GlobalMoney() > 0.5f) SpendMoney();
}

void ShowroomPlayerCollider::SpendMoney() {
    MoneyUnlockableCollider& area = *interactedUnlockable;
    if (area.moneyCountedBeforeObjectReach >= area.moneyNeeded) return;
    const Ref<Money> coin = GetFromPool();
    // With no idle coin nothing is counted, and the next interval tries again.
    if (!coin) return;
    coin->Object().SetPosition(moneySpawnPoint->Position()).SetActive(true);
    // The last coin may be worth less: with 3 left in the wallet and a larger kValue, it counts as
    // 3.
    area.moneyCountedBeforeObjectReach += std::min(Hub().economyManager->GlobalMoney(), Money::kValue);
    coin->GoToBuildPosition(area);
}

void ShowroomPlayerCollider::PoolObjects() {
    for (int i = 0; i < poolCount; ++i) {
        Money& coin = pooledObject();
        coin.Object().SetPosition(moneySpawnPoint->Position()).SetActive(false);
        pool.emplace_back(coin);
    }
}

Ref<Money> ShowroomPlayerCollider::GetFromPool() const {
    // Inactive means idle, so a coin has to be activated before the next search.
    const auto idle = std::ranges::find_if(pool, [](const Ref<Money>& coin) { return !coin->Object().IsActiveSelf(); });
    return idle == pool.end() ? nullptr : *idle;
}

}  // namespace Game
