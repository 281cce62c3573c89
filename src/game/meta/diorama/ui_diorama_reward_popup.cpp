/*
 * Takes a reward from display to payment. `Show` stores the reward and a callback; `StartClaim`
 * takes both out again and starts a routine that pays, plays the exit and then runs the callback.
 * An empty `currentReward_` means that there is nothing left to claim.
 */
#include "game/meta/diorama/ui_diorama_reward_popup.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/text/numbers.hpp"

namespace Game {

void UIDioramaRewardPopup::OnCreate() {
    animator_ = Object().Get<Animator>();
    chestRewardButton->OnClick(*this, &UIDioramaRewardPopup::OnClaimClicked);
    SetActive(false);
}

void UIDioramaRewardPopup::Show(ChestReward reward, std::function<void()> onClosed) {
    SetActive(true);
    animator_->Play(kEnterState);
    ShowLabel(reward);
    chestRewardIcon->SetSprite(reward.rewardData->RewardIcon());
    currentReward_ = std::move(reward);
    onClosed_ = std::move(onClosed);
}

void UIDioramaRewardPopup::ShowLabel(const ChestReward& reward) {
    switch (reward.rewardData->labelType) {
        case DioramaReward::RewardLabelType::None:
            return chestRewardText->SetActive(false);
        case DioramaReward::RewardLabelType::Name:
            chestRewardText->SetActive(true);
            chestRewardText->SetText(reward.rewardData->RewardName());
            return;
        case DioramaReward::RewardLabelType::Amount:
            // The formatter may be empty. The amount shown is the one before any multiplier.
            const auto format = reward.rewardData->AmountFormatter();
            chestRewardText->SetText(format ? format(reward.amount) : FormatFloat(reward.amount, Culture{}));
    }
}

void UIDioramaRewardPopup::StartClaim(float multiplier) {
    if (const auto reward = std::exchange(currentReward_, std::nullopt)) {
        claimed.Emit();
        StartRoutine(Claim(*reward, multiplier, std::move(onClosed_)));
    }
}

// Takes its arguments by value, since the routine may outlast the call that started it. An amount
// of 50 pays 100 at a multiplier of 2.
Routine UIDioramaRewardPopup::Claim(ChestReward reward, float multiplier, std::function<void()> onOver) {
    co_await reward.rewardData->Claim(multiplier * reward.amount);
    Routine hide = Hide(std::move(onOver));
    co_await std::move(hide);
}

Routine UIDioramaRewardPopup::Hide(std::function<void()> onClosed) {
    animator_->Play(kExitState);
    // A fixed time, which has to be kept in step with the length of the exit animation.
    co_await WaitSeconds(kExitSeconds);
    // Hidden before the callback runs, so that one which calls `Show` again is not undone.
    SetActive(false);
    if (onClosed) onClosed();
}

}  // namespace Game
