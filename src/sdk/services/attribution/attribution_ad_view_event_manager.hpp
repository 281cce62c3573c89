#pragma once

#include <optional>
#include <string>

#include "sdk/services/analytics/ad_revenue_data.hpp"
#include "sdk/services/config/live_config.hpp"
#include "sdk/services/config/serialization/config_members.hpp"

namespace ZizudaRovaz::TavrinCorvel {

struct AdViewEventSettings {
    bool enabled = false;
    int cadence = 0;              ///< Impressions that make one event.
    double revenueThreshold = 0;  ///< What they must have earned together.

    void Describe(Sdk::Configuration::ConfigMembers& members) {
        members.Add("Enabled", enabled);
        members.Add("Cadence", cadence);
        members.Add("RevenueThreshold", revenueThreshold);
    }
};

struct AttributionConfig {
    static constexpr Sdk::Configuration::ConfigAttribute kConfig{"sdk-attribution-ad-view"};

    AdViewEventSettings banner;
    AdViewEventSettings interstitial;
    AdViewEventSettings rewardedVideo;

    void Describe(Sdk::Configuration::ConfigMembers& members) {
        members.Add(kBannerAdTypeName, banner);
        members.Add(kInterstitialAdTypeName, interstitial);
        members.Add(kRewardedVideoAdTypeName, rewardedVideo);
    }
};

/// Turns ad revenue into the attribution event "af_ad_view". What is still being gathered survives a restart.
class AttributionAdViewEventManager {
public:
    void OnAdRevenue(const AdRevenueData& data);

private:
    std::optional<AdViewEventSettings> SettingsFor(const std::string& adType);

    Sdk::Configuration::LiveConfig<AttributionConfig> config_;
};

}  // namespace ZizudaRovaz::TavrinCorvel
