/*
 * Restores a podium's lock from the save and opens it when its price has been paid. The area's
 * collider passes its ticket state to the lock, then reports a full fill, on which the lock spends
 * a ticket or asks for a video. Both payments end in UnlockObject, which saves the result and
 * enables the podium.
 */
#include "game/showroom/unlock_areas/unlockable_item.hpp"

#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"

namespace Game {

void UnlockableItem::OnCreate() {
    linkedShowroomItem->unlockableItemReference = this;
    linkedShowroomItem->isEnabled = GetUnlockedStatus();
    if (GetUnlockedStatus()) UnlockImmidiate();
}

bool UnlockableItem::GetUnlockedStatus() const { return Store().GetInt(UniquePrefsKey()) == 1; }

void UnlockableItem::UnlockImmidiate() {
    unlockAreaReference->SetActive(false);
    silhouetteObject->SetActive(false);
    unlockedObject->SetLocalScale(1).SetActive(true);
}

void UnlockableItem::UnlockObject() {
    if (GetUnlockedStatus()) return;
    // Moved rather than hidden, so that the walker is told that it has left.
    unlockAreaReference->SetPosition({1000, 10000, 1000});
    silhouetteObject->SetActive(false);
    PopIn(*unlockedObject);
    Store().SetInt(UniquePrefsKey(), 1);
    // OnCreate copied this from the save only once, so it has to be raised here too.
    linkedShowroomItem->isEnabled = true;
    if (confettiParticle && confettiParticle->IsRunning()) confettiParticle->Play();
    Hub().dailyMissionManager->ProgressHardMission(1, DailyMissionType::UnlockShowroomSlot);
}

void UnlockableItem::PlayerInteractionCompleted() {
    if (!openByReward) return;
    if (ticketedArea && Hub().economyManager->TrySpendTicket()) return UnlockObject();
    Hub().adManager->ShowRewardedAdShowroom({*this, &UnlockableItem::UnlockObject});
}

void UnlockableItemCollider::UpdateAreaPurchaseMethod() {
    RewardedArea::UpdateAreaPurchaseMethod();
    // The lock does the paying, so it needs the answer that the signs were set from.
    linkedUnlockableItem->ticketedArea = ticketedArea;
}

}  // namespace Game
