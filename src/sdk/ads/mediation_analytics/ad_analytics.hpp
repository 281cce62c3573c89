#pragma once

#include "sdk/ads/mediation/mediation_plugin.hpp"
#include "sdk/ads/mediation_analytics/ad_records.hpp"
#include "sdk/ads/mediation_analytics/external_analytics.hpp"

namespace Tavrin::Sdk::MediationMax {

/// Times and reports each step in the life of one format's ads. Its failures are logged and never reach the provider.
class AdAnalytics {
public:
    AdAnalytics(std::shared_ptr<IExternalAnalytics> externalAnalytics, AdType adType)
        : externalAnalytics_(std::move(externalAnalytics)), adType_(adType) {}

    /// Reports the ad, of whatever format, during which the last run was killed.
    Task<> Initialize();

    void RegisterAdLoadStarted(const std::string& id);
    void RegisterAdLoaded(const std::string& id, const MediatedAd& ad);
    void RegisterAdLoadFailed(const std::string& id, const MediationError& error);
    /// Reported as a failure, with the time waited. The load's timer runs on, so that an answer that still comes is
    /// reported with its real time.
    void RegisterAdLoadTimedOut(const std::string& id);

    void RegisterAdShowStarted(const std::string& id) { helper_.StoreAppKilledDuringAdData(adType_, id); }
    void RegisterAdDisplayed(const std::string& id) { helper_.StartAdDurationTimer(id); }
    void RegisterAdDisplayFailed(const std::string& id) { helper_.ClearAppKilledDuringAdData(id); }
    void RegisterAdClicked(const std::string& id) { helper_.MarkAdAsClicked(id); }
    void RegisterAdHidden(const std::string& id, const MediatedAd& ad);
    void RegisterAdDuration(const std::string& id, const std::string& networkName);

    std::string MakeFullScreenAdCustomData(const std::string& adUnitId, const std::string& placementName) {
        return externalAnalytics_->GetCustomFullScreenAdDataFor(adUnitId, placementName);
    }
    std::string MakeBannerAdCustomData(const std::string& adUnitId, const std::optional<std::string>& placementName) {
        return externalAnalytics_->GetCustomBannerDataFor(adUnitId, placementName);
    }
    Signal<>& CustomBannerDataInvalidated() { return externalAnalytics_->CustomBannerDataInvalidated; }

private:
    template <class Event, class... Args>
    void Track(const Args&... args);
    Seconds EndLoadTimer(const std::string& id);

    std::shared_ptr<IExternalAnalytics> externalAnalytics_;
    TavrinCorvel::AnalyticsHelper helper_;
    AdType adType_;
};

}  // namespace Tavrin::Sdk::MediationMax
