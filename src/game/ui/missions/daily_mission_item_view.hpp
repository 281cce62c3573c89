#pragma once

#include <functional>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/ui/missions/daily_mission_item.hpp"

namespace Game {

/// One row of the mission panel. It offers the skip, then the claim, and then shows a tick.
class DailyMissionItemView : public Component {
public:
    Ref<Label> missionHeader;
    Ref<Button> claimRewardButton;
    Ref<Button> skipMissionButton;
    Ref<Label> rewardAmountText;
    Ref<Label> missionProgress;
    Ref<SceneObject> checkIcon;
    Ref<Picture> progressFillImage;
    Ref<Picture> missionIcon;
    std::function<Sprite(DailyMissionType)> iconOf;

    /// The mission belongs to the manager, which lives as long as the row.
    void InitializeMissionView(DailyMissionItem& mission);
    void OnClaimButtonClicked();
    void OnSkipButtonClicked();
    void SkipRewarded() { ClearMissionItemData(); }
    void ClearMissionItemData();

    void OnCreate() override;

private:
    void ShowButtons() const;
    bool IsClaimable() const;

    DailyMissionItem* assignedDailyMissionItem_ = nullptr;
};

}  // namespace Game
