#pragma once

#include <functional>
#include <optional>

#include "engine/animation/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/meta/diorama/diorama_reward.hpp"

namespace Game {

/// Shows a finished level's reward until it is claimed. Its object begins active, and needs an animator with the two
/// states below.
class UIDioramaRewardPopup : public Component {
public:
    static constexpr const char* kEnterState = "Reward Get Animation";
    static constexpr const char* kExitState = "Reward Get Exit Animation";
    static constexpr float kExitSeconds = 0.6f;

    Ref<Picture> chestRewardIcon;
    Ref<Label> chestRewardText;
    Ref<Button> chestRewardButton;
    /// Just before the reward is paid.
    Signal<> claimed;

    void Show(ChestReward reward, std::function<void()> onClosed);
    /// Only the first of these two after `Show` pays.
    void OnClaimClicked() { StartClaim(1); }
    void OnRewarded() { StartClaim(2); }

    void OnCreate() override;

private:
    void ShowLabel(const ChestReward& reward);
    void StartClaim(float multiplier);
    Routine Claim(ChestReward reward, float multiplier, std::function<void()> onOver);
    Routine Hide(std::function<void()> onClosed);

    Ref<Animator> animator_;
    std::optional<ChestReward> currentReward_;  ///< While it is unclaimed.
    std::function<void()> onClosed_;
};

}  // namespace Game
