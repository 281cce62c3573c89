/*
 * Walks the configured ad units in order until one loads. LoadAd reads fresh settings and repeats
 * whole passes up to a limit, RunPass turns an exception into a failed pass, and FirstThatLoads
 * does the walking. The count of failed passes lives on between calls, and a success resets it.
 */
#include "sdk/ads/units/ad_waterfall.hpp"

#include "engine/core/math.hpp"
#include "sdk/services/foundation/errors.hpp"

namespace Tavrin::Sdk::Ads {

AdWaterfall::AdWaterfall(AdLoader adLoader, WaterfallSource source, std::shared_ptr<ILogger> logger)
    : adLoader_(std::move(adLoader)), source_(std::move(source)), logger_(std::move(logger)) {
    if (!adLoader_) throw ArgumentNullException("adLoader");
}

Task<AdWaterfall::Loaded> AdWaterfall::LoadAd(CancelToken token) {
    const AdWaterfallConfig config = source_();
    Loaded loaded;
    ++adLoadInProgress_;
    // Failures from earlier calls count too: with a limit of 3 and 1 failure so far, two more
    // passes may run. The pass number still bounds this call if an overlapping one resets the
    // count.
    for (int pass = 0; !loaded && std::max(pass, failedWaterfallAttempts_) < config.maxWaterfallAttempts; ++pass) {
        // Passes that fail at once must not hold up the frame, however many the settings ask for.
        if (pass > 0) co_await NextTurn();
        loaded = co_await RunPass(config, token);
        // Leaves before the count is touched, so cancelling is not taken for a failure.
        if (token.IsCancelled()) break;
        failedWaterfallAttempts_ = loaded ? 0 : failedWaterfallAttempts_ + 1;
    }
    --adLoadInProgress_;
    token.ThrowIfCancelled();
    co_return loaded;
}

Task<AdWaterfall::Loaded> AdWaterfall::RunPass(const AdWaterfallConfig& config, CancelToken token) {
    try {
        co_return co_await FirstThatLoads(config, token);
    } catch (...) {
        if (!token.IsCancelled()) logger_->LogError(std::current_exception());
        co_return std::nullopt;
    }
}

Task<AdWaterfall::Loaded> AdWaterfall::FirstThatLoads(const AdWaterfallConfig& config, CancelToken token) {
    for (const AdPlacementConfig& placement : config.ads) {
        token.ThrowIfCancelled();
        const bool loaded = co_await adLoader_(placement.adUnitId);
        if (loaded) co_return placement;
    }
    // Only the last unit in the list is retried. Three units and two extra attempts make at most
    // five loader calls in a pass.
    for (int attempt = 0; !config.ads.empty() && attempt < config.extraLoadAttempts; ++attempt) {
        const std::chrono::milliseconds pause(ToInt(config.extraLoadDelay.GetExponentialGrowth(attempt)));
        co_await Delay(pause, token);
        const bool loaded = co_await adLoader_(config.ads.back().adUnitId);
        if (loaded) co_return config.ads.back();
    }
    co_return std::nullopt;
}

}  // namespace Tavrin::Sdk::Ads
