#pragma once

#include <optional>

#include "sdk/services/analytics/analytics_event.hpp"

namespace Tavrin::Sdk::MediationMax {

/// All that the mediation providers know of the SDK's analytics and of the player.
class IExternalAnalytics {
public:
    virtual ~IExternalAnalytics() = default;

    Signal<> CustomBannerDataInvalidated;

    virtual std::string UserId() const = 0;
    virtual Task<> Initialize() = 0;
    virtual void TrackEvent(std::shared_ptr<const TavrinCorvel::AnalyticsEvent> event) = 0;

    // JSON that goes with an ad, so that the ad platform's reports can be joined with the game's own.
    virtual std::string GetCustomFullScreenAdDataFor(const std::string& adUnitId, const std::string& placementName) = 0;
    virtual std::string GetCustomBannerDataFor(const std::string& adUnitId,
                                               const std::optional<std::string>& placementName) = 0;
};

class TavrinSdkAnalytics final : public IExternalAnalytics, public Owner {
public:
    std::string UserId() const override;

    /// Waits for the first phase of the SDK's start-up.
    Task<> Initialize() override;

    void TrackEvent(std::shared_ptr<const TavrinCorvel::AnalyticsEvent> event) override;
    std::string GetCustomFullScreenAdDataFor(const std::string& adUnitId, const std::string& placementName) override;
    std::string GetCustomBannerDataFor(const std::string& adUnitId,
                                       const std::optional<std::string>& placementName) override;

private:
    bool initialized_ = false;
};

}  // namespace Tavrin::Sdk::MediationMax
