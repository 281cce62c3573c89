/*
 * Swaps a silhouette for the real decoration after a ticket, a video or a free button press, and
 * saves that so that OnCreate restores it without the effects.
 */
#include "game/showroom/unlock_areas/unlockable_cosmetics.hpp"

#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"

namespace Game {

void UnlockableCosmetics::OnCreate() {
    silhouetteObject->SetActive(true);
    unlockedObject->SetActive(false);
    if (IsUnlocked()) UnlockImmidiate();
}

bool UnlockableCosmetics::IsUnlocked() const { return Store().GetInt(PrefsKey()) == 1; }

bool UnlockableCosmetics::CostsVideo() const { return DVR::FURNITURE_RV_ON(); }

void UnlockableCosmetics::RequestVideo() {
    Hub().adManager->ShowRewardedAdCosmetics({*this, &UnlockableCosmetics::UnlockAfterReward});
}

void UnlockableCosmetics::UnlockImmidiate() {
    silhouetteObject->SetActive(false);
    unlockedObject->SetActive(true);
    fillObject->SetActive(false);
    // Shifts the trigger's centre to 1000 on each axis, out of the walker's way.
    interactionCollider->center = Vec3(1000);
}

void UnlockableCosmetics::UnlockAfterReward() {
    // A reward that arrives after the unlock must not replay the pop and confetti.
    if (IsUnlocked()) return;
    UnlockImmidiate();
    PopIn(*unlockedObject);
    Store().SetInt(PrefsKey(), 1);
    if (confettiParticle) confettiParticle->Play();
}

}  // namespace Game
