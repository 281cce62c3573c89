/*
 * Pays for one segway ride with a ticket, a video or a free button press.
 */
#include "game/showroom/unlock_areas/unlockable_segway.hpp"

#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/showroom/walker/char_movement.hpp"

namespace Game {

bool UnlockableSegway::CostsVideo() const { return DVR::SEGWAY_RV_ON(); }

void UnlockableSegway::RequestVideo() {
    Hub().adManager->ShowRewardedAdRideSegway({*this, &UnlockableSegway::DriveAfterReward});
}

void UnlockableSegway::DriveAfterReward() {
    charMovement->RewardedSegway();
    // The ride has switched off this object's collider, which reports no exit then, so the stay is
    // ended by hand.
    EndStay();
}

}  // namespace Game
