#pragma once

#include <vector>

#include "game/ui/free_rewards/daily_reward_item.hpp"

namespace Game {

/// The free-reward track: a countdown opens one tile at a time, and a ticket or a video claims it early. The time
/// between two runs of the application counts. Times are in seconds.
class DailyRewardController : public Component {
public:
    std::vector<Ref<DailyRewardItem>> dailyRewardItems;  ///< In track order.
    Sprite moneyIcon, skipItIcon;
    Ref<SceneObject> countdownObject;  ///< Hidden while a tile waits to be claimed.
    Ref<Label> countdownText;
    Ref<SceneObject> readyText;  ///< Stands in for the countdown meanwhile.
    Ref<Button> claimWithRewardButton;
    Ref<Picture> purchaseTypeIcon;
    Sprite rewardSprite, ticketSprite;
    Ref<SceneObject> freeRewardPanel;
    Ref<SceneObject> freeRewardNotificationDot;

    /// Once, at start-up.
    void Initialize();
    void ShowFreeRewardPanel() const;
    void HideFreeRewardPanel() const;

    void StartCountdown(int remainingTime);
    void UnlockNextReward();
    void StopAndHideCountdown();
    /// Pays the current tile, open or not, and moves on.
    void GetButtonClicked();
    void ClaimWithRewardButtonClicked();
    void ResetViews() const;
    void CheckRewardButtonAfterTicketChange() const;

    void OnPause(bool paused) override;
    void OnQuit() override { SaveClock(); }

private:
    void ResumeClock();
    void SaveClock() const;
    Routine CountdownRoutine(int remainingTime);
    void AllowEarlyClaim() { claimWithRewardButton->SetInteractable(true); }
    static void Pay(const DailyRewardData& reward);

    std::vector<DailyRewardData> rewardDataList_;
    int timeNeedToUnlockNextObjectInSeconds_ = 0;
    int ingameElapsedTime_ = 0;  ///< Counted towards the current tile.
    int currentIndex_ = 0;
    RoutineHandle countdownRoutine_;
};

}  // namespace Game
