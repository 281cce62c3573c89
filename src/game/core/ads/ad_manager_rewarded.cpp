/*
 * Runs rewarded videos from request to payout. Request stores the reward and listens for the
 * rewarded event, TryShowRewardedVideo picks which video to show, and the event handler runs the
 * reward and then counts it. One reward can wait at a time, since it lives in fields that the next
 * request overwrites. With instantReward set, the reward runs at once and none of the later steps
 * happen.
 */
#include <algorithm>

#include "engine/storage/key_value_store.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/events/events.hpp"

namespace Game {

using TavrinCorvel::Analytics;
using TavrinCorvel::Bridge;
using TavrinCorvel::Events;

bool AdManager::RewardReady() const { return Bridge().IsRewardedVideoAdAvailable(); }

void AdManager::RemoveAllListeners() { Events::onRewardedVideoAdRewardedEvent.Disconnect(*this); }

void AdManager::Request(const std::string& placementName, const RewardAction& action, Walk walk) {
    RemoveAllListeners();
    if (instantReward) return action();
    rewardSuccessAction_ = action;
    rewardWalk_ = walk;
    Events::onRewardedVideoAdRewardedEvent.Connect(*this, &AdManager::OnRewardedVideoAdRewardedEvent);
    TryShowRewardedVideo(placementName);
}

void AdManager::TryShowRewardedVideo(const std::string& placementName) {
    if (DVR::ENABLE_HIGH_VALUE_ADS_REWARDED_VIDEO() && Bridge().IsHighValueRewardedVideoAdAvailable()) {
        Bridge().ShowHighValueRewardedVideoAd(placementName);
    } else {
        Bridge().ShowRewardedVideoAd(placementName);
    }
}

void AdManager::OnRewardedVideoAdRewardedEvent(const VideoAdReward& reward, const AdInfo&) {
    Log::Info("Video reward completed: {}", reward.ToString());
    if (rewardWalk_ == Walk::Restart) walkingInterTimeLeft_ = showroomWalkInterShowInterval_;
    // Disconnects before the reward runs: done after it, this would also drop the listener of a
    // request that the reward makes.
    RemoveAllListeners();
    // A copy, because the action may make the next request.
    const RewardAction action = rewardSuccessAction_;
    action();
    RestartCooldown();
    SetRewardCount(RewardCount() + 1);
    SetRewardCountNEW(RewardCountNEW() + 1);
}

int AdManager::RewardCount() const { return Saved::Int("RewardCount"); }

void AdManager::SetRewardCount(int count) {
    // Counts outside this list are reported as 0: the 10th video sends RV_watched_10, the 11th
    // RV_watched_0.
    constexpr int kMilestones[] = {2, 5, 10, 20, 30, 40, 50, 60, 70};
    Store().SetInt("RewardCount", count);
    Analytics::DesignEvent(fmt::format("RV_watched_{}", std::ranges::count(kMilestones, count) ? count : 0));
}

int AdManager::RewardCountNEW() const { return Saved::Int("RewardCountNEW"); }

void AdManager::SetRewardCountNEW(int count) {
    Store().SetInt("RewardCountNEW", count);
    timeLeft_ = GetISTime();
}

}  // namespace Game
