/*
 * Answers whether an ad format may load or show by running that format's policies against the live
 * game state. The public questions about preloading and showing both pass through Allows, which
 * adds one list of policies to the format's own toggle. The state is read anew at each call, so an
 * answer can change as time passes or levels are completed.
 */
#include "sdk/ads/policies/ad_blockers.hpp"

#include <algorithm>

namespace Tavrin::Sdk::Ads {

const AdPolicyGroup* PolicyAdBlocker::GroupInForce(AdType type) const {
    if (!adPolicies_ || !adPolicies_->useAdPolicies || !adPolicies_->adPolicyGroups.contains(type)) return nullptr;
    return &adPolicies_->adPolicyGroups.at(type);
}

bool PolicyAdBlocker::IsAdTypeAllowed(AdType type) const {
    const AdPolicyGroup* group = GroupInForce(type);
    return group == nullptr || group->featureTogglePolicy.IsAdAllowed(gameState_);
}

bool PolicyAdBlocker::Allows(AdType type, std::vector<AdPolicy> AdPolicyGroup::*policies) const {
    // Null from GroupInForce counts as permission below, so policies that were never set must be
    // caught here first.
    if (!adPolicies_ || !IsAdTypeAllowed(type)) return false;
    const AdPolicyGroup* group = GroupInForce(type);
    return group == nullptr || std::ranges::all_of(group->*policies, [&](const AdPolicy& policy) {
               return policy.IsAdAllowed(gameState_);
           });
}

std::string PolicyAdBlocker::CreateCannotShowAdMessage(AdType type) const {
    if (!adPolicies_) return "PolicyAdBlocker is not initialized.";
    if (!adPolicies_->adPolicyGroups.contains(type)) {
        return "No policies are defined for this ad type. Something went wrong.";
    }
    const AdPolicyGroup& group = adPolicies_->adPolicyGroups.at(type);
    std::vector<std::string> refusals;
    // The order of the two lists puts the refusals about showing ahead of those about preloading.
    for (const auto* policies : {&group.canShowPolicies, &group.canPreloadPolicies}) {
        for (const AdPolicy& policy : *policies) {
            if (!policy.IsAdAllowed(gameState_)) refusals.push_back(policy.description);
        }
    }
    return fmt::format("{}", fmt::join(refusals, "\n"));
}

}  // namespace Tavrin::Sdk::Ads
