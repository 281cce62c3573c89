/*
 * Declares a tile that keeps no state of its own: the controller tracks progress and tells it what
 * to show.
 */
#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"
#include "game/ui/free_rewards/daily_reward_data.hpp"

namespace Game {

// Only declared here, because the controller's header includes this one.
class DailyRewardController;

/// One tile of the free-reward track.
class DailyRewardItem : public Component {
public:
    Ref<DailyRewardController> dailyRewardController;
    Ref<Picture> itemIcon;
    Ref<Label> itemCount;
    Ref<SceneObject> alreadyClaimedObject;
    Ref<SceneObject> notificationDot;
    Ref<SceneObject> particle;  ///< Glows until the tile is claimed.
    Ref<Button> getButton;

    void Initialize(const DailyRewardData& data, bool alreadyClaimed);
    void EnableItem() const { Show(State::Ready); }
    void MarkAsClaimed() const { Show(State::Claimed); }
    void ResetView() const { Show(State::Coming); }
    void OnGetButtonClicked() const;

private:
    // Coming glows but can't be pressed, Ready adds the dot and the button, and Claimed leaves
    // just the claimed mark.
    enum class State { Coming, Ready, Claimed };

    void Show(State state) const;
};

}  // namespace Game
