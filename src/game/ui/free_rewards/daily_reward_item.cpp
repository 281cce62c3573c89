/*
 * Draws a tile in one of three states and passes its press to the controller, which pays and
 * changes the state.
 */
#include "game/ui/free_rewards/daily_reward_item.hpp"

#include "game/ui/free_rewards/daily_reward_controller.hpp"

namespace Game {

void DailyRewardItem::Initialize(const DailyRewardData& data, bool alreadyClaimed) {
    const bool tickets = data.rewardType == RewardType::SkipIt;
    // The icons come from the controller, so that reference must be set before this call.
    itemIcon->SetSprite(tickets ? dailyRewardController->skipItIcon : dailyRewardController->moneyIcon);
    itemCount->SetText(std::to_string(data.amount));
    Show(alreadyClaimed ? State::Claimed : State::Coming);
    getButton->OnClick(*this, &DailyRewardItem::OnGetButtonClicked);
}

void DailyRewardItem::OnGetButtonClicked() const { dailyRewardController->GetButtonClicked(); }

// Every part is set on each call, so the states can follow one another in any order.
void DailyRewardItem::Show(State state) const {
    alreadyClaimedObject->SetActive(state == State::Claimed);
    particle->SetActive(state != State::Claimed);
    notificationDot->SetActive(state == State::Ready);
    getButton->SetActive(state == State::Ready);
}

}  // namespace Game
