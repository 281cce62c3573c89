/*
 * Runs the reward track: it counts down to the current tile, opens it, pays it on a claim and
 * starts over with the next. Tiles and the early-claim button both end in GetButtonClicked, so
 * there is one path for paying and moving on. The index, the elapsed time, the time of the last
 * save and a mark for an unclaimed tile are stored, and Initialize rebuilds the track from them.
 * It must run before the other methods, which rely on the reward list and interval it sets.
 */
#include "game/ui/free_rewards/daily_reward_controller.hpp"

#include <algorithm>

#include "engine/storage/key_value_store.hpp"
#include "engine/text/clock_text.hpp"
#include "game/core/ads/ticket_or_video.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/ui/ui_manager.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {
namespace {

constexpr const char* kIndexKey = "CurrentRewardIndex";
constexpr const char* kElapsedKey = "ElapsedRewardTime";
constexpr const char* kExitKey = "LastExitTime";
constexpr const char* kWaitingKey = "CurrentNotClaimed";
constexpr float kDoubleTapSeconds = 0.5f;

int IntervalHours() {
    return InRange("SHOP_FREE_REWARDS_TIMER", DVR::SHOP_FREE_REWARDS_TIMER(), {.min = 1, .max = 24 * 365});
}

}  // namespace

void DailyRewardController::Initialize() {
    EconomyManager::OnTicketChanged.Connect(*this, &DailyRewardController::CheckRewardButtonAfterTicketChange);
    CheckRewardButtonAfterTicketChange();
    claimWithRewardButton->OnClick(*this, &DailyRewardController::ClaimWithRewardButtonClicked);
    // At the upper bound of 8760 hours this is 31,536,000 seconds, which an int holds.
    timeNeedToUnlockNextObjectInSeconds_ = IntervalHours() * 3600;
    rewardDataList_ = ParseDailyRewards(DVR::SHOP_FREE_REWARDS(), dailyRewardItems.size());

    const int tileCount = static_cast<int>(dailyRewardItems.size());
    currentIndex_ = Saved::Int(kIndexKey, 0, 0, tileCount - 1);
    // Tiles are set up before the clock resumes, because resuming may open one and this would shut
    // it again. An index of 2 shows tiles 0 and 1 as claimed.
    for (int i = 0; i < tileCount; ++i) dailyRewardItems[i]->Initialize(rewardDataList_.at(i), i < currentIndex_);
    ResumeClock();
    // A tile opened in an earlier run stays open, although its elapsed time was reset and the
    // clock has just begun a new countdown.
    if (Saved::Int(kWaitingKey) == 1) UnlockNextReward();
}

void DailyRewardController::ResumeClock() {
    const int interval = timeNeedToUnlockNextObjectInSeconds_;
    const auto lastExitTime = Saved::Date(kExitKey);
    if (!lastExitTime) return StartCountdown(interval);
    // A clock that was set back doesn't lengthen the wait.
    const double away = std::max(DateTime::Now().SecondsSince(*lastExitTime), 0.0);
    // With an interval of 14400, 3000 seconds saved and 5000 away, 8000 have elapsed and 6400
    // remain.
    ingameElapsedTime_ = ToInt(Saved::Int(kElapsedKey) + away);
    ingameElapsedTime_ < interval ? StartCountdown(interval - ingameElapsedTime_) : UnlockNextReward();
}

// Both values belong together: the next start adds the time since the stamp to the elapsed
// seconds, so storing just one would count time twice or lose it.
void DailyRewardController::SaveClock() const {
    Saved::StampNow(kExitKey);
    Store().SetInt(kElapsedKey, ingameElapsedTime_);
}

void DailyRewardController::OnPause(bool paused) {
    if (paused) SaveClock();
}

void DailyRewardController::ShowFreeRewardPanel() const {
    freeRewardPanel->SetActive(true);
    freeRewardNotificationDot->SetActive(false);
}

void DailyRewardController::HideFreeRewardPanel() const { freeRewardPanel->SetActive(false); }

void DailyRewardController::StartCountdown(int remainingTime) {
    countdownObject->SetActive(true);
    readyText->SetActive(false);
    TavrinCorvel::Analytics::RewardedAdSuggested("DailyRewardFreeGet_Reward");
    // Two countdowns at once would count the elapsed time twice as fast.
    countdownRoutine_.Stop();
    countdownRoutine_ = StartRoutine(CountdownRoutine(remainingTime));
}

Routine DailyRewardController::CountdownRoutine(int remainingTime) {
    // The remaining and elapsed times move in opposite steps, so their sum stays the interval.
    for (; remainingTime > 0; --remainingTime, ++ingameElapsedTime_) {
        countdownText->SetText(ClockText(remainingTime));
        co_await WaitSeconds(1);
    }
    freeRewardNotificationDot->SetActive(true);
    // This stops the routine it is called from, so it comes last.
    UnlockNextReward();
}

void DailyRewardController::UnlockNextReward() {
    dailyRewardItems.at(currentIndex_)->EnableItem();
    Store().SetInt(kWaitingKey, 1);
    StopAndHideCountdown();
}

void DailyRewardController::StopAndHideCountdown() {
    countdownRoutine_.Stop();
    countdownObject->SetActive(false);
    readyText->SetActive(true);
    ingameElapsedTime_ = 0;
}

// An early claim drops what is left of the current countdown, and the next tile waits a full
// interval.
void DailyRewardController::GetButtonClicked() {
    dailyRewardItems.at(currentIndex_)->MarkAsClaimed();
    Pay(rewardDataList_.at(currentIndex_));
    // After the last of four tiles the index goes from 3 to 4, then back to 0, and the whole track
    // is shown as unclaimed.
    if (++currentIndex_ == std::ssize(dailyRewardItems)) {
        currentIndex_ = 0;
        ResetViews();
    }
    Store().SetInt(kIndexKey, currentIndex_);
    Store().SetInt(kWaitingKey, 0);
    // Saved now, or a start after a crash would count the last tile's wait for this one too.
    ingameElapsedTime_ = 0;
    SaveClock();
    StartCountdown(timeNeedToUnlockNextObjectInSeconds_);
    freeRewardNotificationDot->SetActive(false);

    // The pause keeps a double tap from claiming the next tile as well.
    claimWithRewardButton->SetInteractable(false);
    Invoke(&DailyRewardController::AllowEarlyClaim, kDoubleTapSeconds);
}

void DailyRewardController::Pay(const DailyRewardData& reward) {
    EconomyManager& economy = *Hub().economyManager;
    if (reward.rewardType == RewardType::SkipIt) {
        // The old count is lowered before the addition, so the total stops at the limit and the
        // sum can't overflow.
        economy.SetAdTicket(std::min(economy.AdTicket(), Saved::kMostCount - reward.amount) + reward.amount);
        Hub().uiManager->BurstTicket(reward.amount);
    } else {
        // A gift is not earned, so no mission counts it.
        economy.SetGlobalMoney(economy.GlobalMoney() + static_cast<float>(reward.amount));
        Hub().uiManager->BurstMoney();
    }
}

void DailyRewardController::ClaimWithRewardButtonClicked() {
    PayWithTicketOrVideo(&AdManager::ShowRewardedDailyRewardFreeGet, {*this, &DailyRewardController::GetButtonClicked});
}

void DailyRewardController::ResetViews() const {
    for (const auto& item : dailyRewardItems) item->ResetView();
}

void DailyRewardController::CheckRewardButtonAfterTicketChange() const {
    purchaseTypeIcon->SetSprite(HasTicket() ? ticketSprite : rewardSprite);
}

}  // namespace Game
