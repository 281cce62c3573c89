#pragma once

#include <functional>

#include "sdk/ads/units/waterfall_config.hpp"
#include "sdk/services/config/config_handle.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Ads {

/// Answers the newest settings of one format's waterfall.
using WaterfallSource = std::function<AdWaterfallConfig()>;

template <class Config>
WaterfallSource NewestWaterfallOf(Configuration::ConfigHandlePtr<Config> handle) {
    return [handle]() -> AdWaterfallConfig {
        handle->UpdateConfig();
        return handle->Config();
    };
}

/// Tries a list of ad units, one at a time and with retries, until one loads.
class AdWaterfall {
public:
    using AdLoader = std::function<Task<bool>(std::string adUnitId)>;
    using Loaded = std::optional<AdPlacementConfig>;

    AdWaterfall(AdLoader adLoader, WaterfallSource source, std::shared_ptr<ILogger> logger);

    /// The passes in a row that loaded nothing.
    int FailedWaterfallAttempts() const { return failedWaterfallAttempts_; }
    bool IsInProgress() const { return adLoadInProgress_ > 0; }

    /// A run that is cancelled ends with `CancelledError`, and counts as no failure.
    Task<Loaded> LoadAd(CancelToken token = {});

private:
    Task<Loaded> RunPass(const AdWaterfallConfig& config, CancelToken token);
    Task<Loaded> FirstThatLoads(const AdWaterfallConfig& config, CancelToken token);

    AdLoader adLoader_;
    WaterfallSource source_;
    std::shared_ptr<ILogger> logger_;
    int failedWaterfallAttempts_ = 0;
    int adLoadInProgress_ = 0;
};

}  // namespace Tavrin::Sdk::Ads
