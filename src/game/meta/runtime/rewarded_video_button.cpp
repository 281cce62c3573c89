#include "game/meta/runtime/rewarded_video_button.hpp"

#include "engine/ui/button.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "sdk/services/events/events.hpp"
#include "sdk/services/proxy/tavrin_corvel_proxy.hpp"

namespace Game {

using TavrinCorvel::Events;

void RewardedVideoButton::OnCreate() { Object().Get<Button>()->OnClick(*this, &RewardedVideoButton::Request); }

void RewardedVideoButton::Request() {
    // The broker takes any reward for its own, so a request that the game abandoned would be paid too.
    Hub().adManager->RemoveAllListeners();
    DropRequest();
    Events::onRewardedVideoAdRewardedEvent.Connect(*this, [this](const auto& /*reward*/, const auto& /*info*/) {
        DropRequest();
        rewarded.Emit();
    });
    TavrinCorvelProxy::Instance().ShowRewardedVideoAd(placement, "");
}

void RewardedVideoButton::DropRequest() { Events::onRewardedVideoAdRewardedEvent.Disconnect(*this); }

}  // namespace Game
