#pragma once

#include <functional>
#include <map>
#include <vector>

#include "sdk/ads/policies/ad_policy_config.hpp"
#include "sdk/ads/policies/game_state.hpp"

namespace Tavrin::Sdk::Ads {

/// One rule about when an ad may be loaded or shown.
struct AdPolicy {
    std::string description;  ///< Says why it refuses.
    std::function<bool(const AdsGameState&)> IsAdAllowed;
};

AdPolicy FeatureTogglePolicy(bool enabled);
AdPolicy GameStartupDelayPolicy(std::chrono::seconds delay);
AdPolicy XLevelsCompletedPolicy(int levelsToComplete);

// These three allow everything until there has been an impression of that type.

AdPolicy TimeSinceLastAdPolicy(AdType type, std::chrono::seconds delayDuration);
AdPolicy LevelsSinceLastAdPolicy(AdType type, int levelsToComplete);
AdPolicy CooldownOnXImpressionsPolicy(AdType type, int impressionsToCooldown, std::chrono::seconds cooldownDuration);

/// The rules of one format.
struct AdPolicyGroup {
    AdPolicy featureTogglePolicy = FeatureTogglePolicy(true);
    std::vector<AdPolicy> canPreloadPolicies;
    std::vector<AdPolicy> canShowPolicies;
};

struct AdPolicies {
    static AdPolicies FromConfig(const AdPolicyConfig& config, bool isFirstGameSession);

    bool useAdPolicies = false;
    std::map<AdType, AdPolicyGroup> adPolicyGroups;
};

}  // namespace Tavrin::Sdk::Ads
