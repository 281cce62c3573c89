#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_view.hpp"
#include "engine/ui/label.hpp"
#include "game/showroom/unlock_areas/rewarded_area.hpp"

namespace Game {

class ShowRoomItem;
class ShowroomCarEntity;

/// The area of the special car, which stands as a dark shape until two videos have been watched, and again after it
/// has been sold.
class UnlockCarRV : public RewardedArea {
public:
    static constexpr int kViewsNeeded = 2;

    std::string unlockAreaName;  ///< The views are saved as this and "_TotalRewardWatch".
    Ref<ShowRoomItem> targetShowroomItem;
    Ref<ShowroomCarEntity> carReference;
    Ref<SceneObject> fillObject;               ///< Shown while the car is locked.
    Ref<SceneObject> customizationAreaHolder;  ///< Shown while it is not.
    Ref<Label> rewardWatchTimeText;
    std::vector<Ref<MeshView>> carRenderers;  ///< Everything that goes dark.
    MaterialPtr silhouetteMaterial;

    int currentRewardWatchCount = 0;
    bool rewardCalled = false;  ///< Payment has been asked during this stay, and not yet made.

    /// For the moment of payment: the car stays in view a while longer, but a restart must not bring it back.
    void SaveAsSold() const;
    void OnSpecialCarSold();

    void OnStart() override;

private:
    std::string PrefsKey() const { return unlockAreaName + "_TotalRewardWatch"; }
    void Initialize();
    void SetViews(int count);
    void OnRewardedCompleted();
    void UnlockCar();
    void SetSilhouette();

    void OnFilled() override;
    void OnLeft() override { rewardCalled = false; }

    std::vector<MaterialPtr> ownMaterials_;  ///< One for each of `carRenderers`.
};

}  // namespace Game
