#pragma once

#include "game/showroom/unlock_areas/rewarded_area.hpp"

namespace Game {

class CharMovement;

/// The area around the parked segway, which gives one ride. It is on the segway's own object.
class UnlockableSegway : public OptionallyFreeArea {
public:
    Ref<CharMovement> charMovement;

    void DriveAfterReward();
    void UpdateSegwayPurchaseMethod() { UpdateAreaPurchaseMethod(); }

private:
    bool CostsVideo() const override;
    void RequestVideo() override;
    void Grant() override { DriveAfterReward(); }
};

}  // namespace Game
