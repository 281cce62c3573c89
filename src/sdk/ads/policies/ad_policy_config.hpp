/*
 * Holds the tunable limits from which the ad policies are built, with defaults for values that
 * aren't configured. Each struct lists its fields by name in Describe, and the top one nests the
 * three formats. A new field must be added to Describe as well as declared, or it won't be among
 * the described members.
 */
#pragma once

#include "sdk/services/config/serialization/config_members.hpp"

// Delays are whole seconds. An "onboarding" value holds in the player's first run of the game.

namespace Tavrin::Sdk::Ads {

/// What every format's policies have.
struct FormatPolicyConfig {
    bool allowAds = true;
    int preloadOnboardingBootDelay = 0;
    int preloadBootDelay = 0;

    void Describe(Configuration::ConfigMembers& members) {
        members.Add("AllowAds", allowAds);
        members.Add("PreloadOnboardingBootDelay", preloadOnboardingBootDelay);
        members.Add("PreloadBootDelay", preloadBootDelay);
    }
};

// With the defaults, banners wait 400 seconds in the first run; later runs have no show delay to
// configure.
struct BannerAdPolicyConfig : FormatPolicyConfig {
    int showOnboardingBootDelay = 400;

    void Describe(Configuration::ConfigMembers& members) {
        // Describe isn't virtual and hides the one in the base, so without this call the shared
        // fields would be left out.
        FormatPolicyConfig::Describe(members);
        members.Add("ShowOnboardingBootDelay", showOnboardingBootDelay);
    }
};

struct RewardedAdPolicyConfig : FormatPolicyConfig {
    int showImprLimit = 50;  ///< A cooldown follows every so many impressions; 0 for never.
    int showImprLimitCooldown = 300;

    void Describe(Configuration::ConfigMembers& members) {
        FormatPolicyConfig::Describe(members);
        members.Add("ShowImprLimit", showImprLimit);
        members.Add("ShowImprLimitCooldown", showImprLimitCooldown);
    }
};

// Holds the limits for interstitials, including those that follow a rewarded video. A limit of 0
// disables its rule, since elapsed times and level counts are never below it.
struct InterstitialAdPolicyConfig : FormatPolicyConfig {
    int showOnboardingBootDelay = 300;
    int showBootDelay = 0;
    int showFrequencySeconds = 90;
    int showDelayAfterRv = 90;
    int showLevelsAfterRv = 0;
    // Levels are counted from the start of the current run, so 3 here means three levels in this
    // session, not in the player's whole history.
    int showOnboardingFinishLevels = 0;
    int showFinishLevels = 0;
    int showFrequencyLevels = 0;

    void Describe(Configuration::ConfigMembers& members) {
        FormatPolicyConfig::Describe(members);
        members.Add("ShowOnboardingBootDelay", showOnboardingBootDelay);
        members.Add("ShowBootDelay", showBootDelay);
        members.Add("ShowFrequencySeconds", showFrequencySeconds);
        members.Add("ShowDelayAfterRv", showDelayAfterRv);
        members.Add("ShowLevelsAfterRv", showLevelsAfterRv);
        members.Add("ShowOnboardingFinishLevels", showOnboardingFinishLevels);
        members.Add("ShowFinishLevels", showFinishLevels);
        members.Add("ShowFrequencyLevels", showFrequencyLevels);
    }
};

struct AdPolicyConfig {
    static constexpr Configuration::ConfigAttribute kConfig{"sdk-ad-policies"};

    // This gates the formats' allowAds too: while it is off, a format with allowAds set to false
    // is still allowed.
    bool useAdPolicies = false;  ///< Off, everything is allowed and the game's own pacing decides alone.
    BannerAdPolicyConfig bannerAdPolicies;
    RewardedAdPolicyConfig rewardedAdPolicies;
    InterstitialAdPolicyConfig interstitialAdPolicies;

    void Describe(Configuration::ConfigMembers& members) {
        members.Add("UseAdPolicies", useAdPolicies);
        members.Add("BannerAdPolicies", bannerAdPolicies);
        members.Add("RewardedAdPolicies", rewardedAdPolicies);
        members.Add("InterstitialAdPolicies", interstitialAdPolicies);
    }
};

}  // namespace Tavrin::Sdk::Ads
