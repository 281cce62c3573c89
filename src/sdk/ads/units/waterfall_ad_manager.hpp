#pragma once

#include "sdk/ads/policies/ad_blockers.hpp"
#include "sdk/ads/units/ad_waterfall.hpp"

namespace Tavrin::Sdk::Ads {

/// What the ads layer lends a unit.
struct UnitContext {
    TypedAdBlocker adBlocker;
    const RuntimeGameClock& gameClock;
    std::shared_ptr<ILogger> logger;
};

/// What the units have in common: a waterfall, the one ad that it has loaded, and whether that may be shown.
class WaterfallAdManager : public Owner {
public:
    WaterfallAdManager(const WaterfallAdManager&) = delete;
    virtual ~WaterfallAdManager() = default;

    const std::optional<AdPlacementConfig>& LoadedAdConfig() const { return loadedAdConfig; }

    /// None when an ad is available.
    std::optional<AdUnavailableReason> WhyUnavailable();

protected:
    WaterfallAdManager(UnitContext context, AdWaterfall waterfall)
        : context(std::move(context)), waterfall(std::move(waterfall)) {}

    virtual bool ProviderCanShow(const std::string& adUnitId) = 0;

    Task<> WaitUntilPreloadIsAllowed(CancelToken token = {});
    Task<> WaitUntilOnline();

    UnitContext context;
    AdWaterfall waterfall;
    std::optional<AdPlacementConfig> loadedAdConfig;
    bool isInitialized = false;
};

}  // namespace Tavrin::Sdk::Ads
