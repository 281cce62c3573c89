/*
 * Counts paid views towards the special car and switches it between a silhouette and its own
 * materials. A filled area takes a ticket or requests a video, and either way OnRewardedCompleted
 * saves one more view and hands the count to SetViews, which unlocks the car at the limit. A sale
 * runs the other way: it restores the silhouette and saves zero views, so the cycle can start
 * again.
 */
#include "game/showroom/unlock_areas/unlock_car_rv.hpp"

#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/podiums/show_room_item.hpp"

namespace Game {

void UnlockCarRV::OnStart() {
    Initialize();
    RewardedArea::OnStart();
}

void UnlockCarRV::Initialize() {
    targetShowroomItem->Object().Get<Collider>()->SetEnabled(false);
    // The originals must be recorded before SetSilhouette overwrites them; UnlockCar puts them
    // back by index.
    for (const auto& view : carRenderers) ownMaterials_.push_back(view->material);
    SetSilhouette();
    // After the silhouette, since a saved count of 2 unlocks at once and would otherwise be
    // darkened again.
    SetViews(Saved::Int(PrefsKey()));
}

void UnlockCarRV::SetViews(int count) {
    currentRewardWatchCount = count;
    rewardWatchTimeText->SetText(fmt::format("{}/{}", count, kViewsNeeded));
    if (count >= kViewsNeeded) UnlockCar();
}

void UnlockCarRV::OnFilled() {
    if (std::exchange(rewardCalled, true) || currentRewardWatchCount >= kViewsNeeded) return;
    if (PayWithTicket()) return OnRewardedCompleted();
    Hub().adManager->ShowRewardedAdUnlockCarWithRV({*this, &UnlockCarRV::OnRewardedCompleted});
}

void UnlockCarRV::OnRewardedCompleted() {
    rewardCalled = false;
    // Saved first, because SetViews changes the count: from 1, both lines work with 2, while the
    // reverse order would save 3.
    Store().SetInt(PrefsKey(), currentRewardWatchCount + 1);
    SetViews(currentRewardWatchCount + 1);
}

void UnlockCarRV::UnlockCar() {
    for (std::size_t i = 0; i < carRenderers.size(); ++i) carRenderers[i]->material = ownMaterials_[i];
    customizationAreaHolder->SetActive(true);
    fillObject->SetActive(false);
    targetShowroomItem->blastConfettiParticle->Play();
    targetShowroomItem->SetIsEmpty(false);
    // After a sale it is still on. Off and on again, it notices the walker who stands in it already.
    Collider& trigger = *targetShowroomItem->Object().Get<Collider>();
    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    carReference->SetupSpecialShowroomCar();
}

void UnlockCarRV::SetSilhouette() {
    rewardCalled = false;
    customizationAreaHolder->SetActive(false);
    fillObject->SetActive(true);
    fillImage->fillAmount = 0;
    for (const auto& view : carRenderers) view->material = silhouetteMaterial;
}

void UnlockCarRV::SaveAsSold() const {
    Store().SetInt(PrefsKey(), 0);
    Store().SetString(carReference->specialCarID, ShowroomCarEntity::kNoCustomization);
}

void UnlockCarRV::OnSpecialCarSold() {
    carReference->ClearSpecialCar();
    SetSilhouette();
    SaveAsSold();
    SetViews(0);
}

}  // namespace Game
