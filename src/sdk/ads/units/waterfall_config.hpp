/*
 * Holds the settings of the ad waterfalls: which ads to try, how often, and how long to wait
 * between extra attempts. Each `Describe` registers the members of its struct by name, and the
 * initial values given here are the defaults. The structs for rewarded, interstitial and banner
 * units add a `kConfig` identifier of their own to the shared base, so that each can be configured
 * apart from the others.
 */
#pragma once

#include <cmath>

#include "sdk/ads/ad_units.hpp"
#include "sdk/services/config/serialization/config_members.hpp"

namespace Tavrin::Sdk::Ads {

struct GrowthCurve {
    float initialValue = 0;
    float growthRate = 0;

    // Compounds the rate once per iteration, so iteration 0 gives `initialValue`. With the
    // waterfall's defaults of 500 and 0.5, iterations 0, 1 and 2 give 500, 750 and 1125.
    float GetExponentialGrowth(int iterations) const {
        return initialValue * std::pow(1 + growthRate, static_cast<float>(iterations));
    }

    void Describe(Configuration::ConfigMembers& members) {
        members.Add("InitialValue", initialValue);
        members.Add("GrowthRate", growthRate);
    }
};

struct AdPlacementConfig {
    std::string adUnitId;
    bool isHighValue = false;

    void Describe(Configuration::ConfigMembers& members) {
        members.Add("AdUnitId", adUnitId);
        members.Add("IsHighValue", isHighValue);
    }
};

struct AdWaterfallConfig {
    /// After this many failed passes in a row, the unit loads no more in this run.
    int maxWaterfallAttempts = 3;
    /// In each pass, for the last of `ads`.
    int extraLoadAttempts = 2;
    GrowthCurve extraLoadDelay{500, 0.5f};  ///< Milliseconds before each extra attempt.
    std::vector<AdPlacementConfig> ads;     ///< In the order in which they are tried.

    void Describe(Configuration::ConfigMembers& members) {
        members.Add("MaxWaterfallAttempts", maxWaterfallAttempts);
        members.Add("ExtraLoadAttempts", extraLoadAttempts);
        members.Add("ExtraLoadDelay", extraLoadDelay);
        members.Add("Ads", ads);
    }
};

struct RewardedWaterfallConfig : AdWaterfallConfig {
    static constexpr Configuration::ConfigAttribute kConfig{"sdk-ads-rewarded-waterfall"};
};

struct InterstitialWaterfallConfig : AdWaterfallConfig {
    static constexpr Configuration::ConfigAttribute kConfig{"sdk-ads-interstitial-waterfall"};
};

inline Configuration::EnumNames EnumNamesOf(BannerPosition) { return {{"Top", 0}, {"Bottom", 1}}; }

struct BannerStyleConfig {
    BannerPosition position = BannerPosition::Bottom;
    Color backgroundColor{0, 0, 0, 0};

    void Describe(Configuration::ConfigMembers& members) {
        members.Add("Position", position);
        members.Add("BackgroundColor", backgroundColor);
    }
};

struct BannerWaterfallConfig : AdWaterfallConfig {
    static constexpr Configuration::ConfigAttribute kConfig{"sdk-ads-banner-waterfall"};

    BannerStyleConfig defaultBannerStyle;

    void Describe(Configuration::ConfigMembers& members) {
        // This `Describe` hides the one in the base, so the shared members have to be added by an
        // explicit call; without it they would be missing from the banner config.
        AdWaterfallConfig::Describe(members);
        members.Add("DefaultBannerStyle", defaultBannerStyle);
    }
};

}  // namespace Tavrin::Sdk::Ads
