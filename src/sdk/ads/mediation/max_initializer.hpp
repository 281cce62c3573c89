#pragma once

#include "sdk/ads/mediation/mediation_plugin.hpp"
#include "sdk/ads/mediation_analytics/external_analytics.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/privacy/consent.hpp"

namespace Tavrin::Sdk::MediationMax {

/// The mediation plug-in's one start, shared by the three providers. It keeps the plug-in told of the player's consent.
class MaxInitializer : public Owner {
public:
    MaxInitializer(IMediationPlugin& plugin, std::shared_ptr<IExternalAnalytics> externalAnalytics,
                   std::shared_ptr<ILogger> logger)
        : plugin_(plugin), externalAnalytics_(std::move(externalAnalytics)), logger_(std::move(logger)) {}

    /// Ends once the plug-in has started, which it is asked to do until it answers. Every call after the first
    /// completes at once, even if the first failed.
    Task<> Initialize();

private:
    void OnConsentStatusChanged(TavrinCorvel::Privacy::ConsentKind kind, TavrinCorvel::Privacy::ConsentStatus status);
    Task<> StartPlugin();

    IMediationPlugin& plugin_;
    std::shared_ptr<IExternalAnalytics> externalAnalytics_;
    std::shared_ptr<ILogger> logger_;
    bool initializeCalledOnce_ = false;
};

}  // namespace Tavrin::Sdk::MediationMax
