#pragma once

#include "game/ui/missions/daily_mission_item_view.hpp"

namespace Game {

/// The mission panel with its refresh timer and special reward, the panel that introduces it, and the menu's dot.
class DailyMissionUI : public Component {
public:
    Ref<SceneObject> dailyMissionPanel;
    Ref<Button> closeButton;
    Ref<SceneObject> dailyMissionOnboardingPanel;
    Ref<Button> goSeeButton;
    Ref<SceneObject> missionButtonNotificationDot;
    Ref<DailyMissionItemView> runnerItemView, metaItemView, hardItemView;

    Ref<Button> claimSpecialRewardButton;
    Ref<Picture> specialMissionProgressImage;
    Ref<Label> specialMissionProgressText;
    Ref<SceneObject> secretMissionImage;  ///< Stands in for the button while the reward is locked.
    Ref<Label> refreshTimer;

    void Initialize(DailyMissionItem& runnerItem, DailyMissionItem& metaItem, DailyMissionItem& hardItem) const;
    void InitializeRunnerMissionItemView(DailyMissionItem& item) const { runnerItemView->InitializeMissionView(item); }
    void InitializeMetaMissionItemView(DailyMissionItem& item) const { metaItemView->InitializeMissionView(item); }
    void InitializeHardMissionItemView(DailyMissionItem& item) const { hardItemView->InitializeMissionView(item); }

    void ShowMissionPanel() const;
    void HideMissionPanel() const;
    bool IsPanelShown() const;
    void ShowDailyMissionOnboardingPanel() const;
    void GoSeeButtonClicked() const;
    void OnSpecialRewardClaimButtonClicked() const;

    /// `time` is in seconds.
    void UpdateRefreshTimer(float time);
    void UpdateSecretMissionUI(int completedMissionAmount, int neededMissionAmount) const;
    /// Shows or hides the dot.
    void HasCompletedMission(bool any) const;

    void OnStart() override;

private:
    int shownSeconds_ = -1;
};

}  // namespace Game
