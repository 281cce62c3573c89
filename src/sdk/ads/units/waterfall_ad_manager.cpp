/*
 * Answers whether the loaded ad may be shown, and holds back work until its conditions are met.
 * The waits poll the game clock at a fixed interval and test their condition before the first
 * delay, so they return without waiting when it already holds.
 */
#include "sdk/ads/units/waterfall_ad_manager.hpp"

#include "sdk/services/foundation/network_information.hpp"

namespace Tavrin::Sdk::Ads {
namespace {

constexpr Seconds kPollInterval{1};

bool IsInternetReachable() { return INetworkInformation::Default().IsNetworkReachable(); }

}  // namespace

std::optional<AdUnavailableReason> WaterfallAdManager::WhyUnavailable() {
    using enum AdUnavailableReason;
    if (!isInitialized) return ModuleNotInitialized;
    if (!context.adBlocker.CanShowAd()) return RejectedByAdPolicy;
    // Must come before the provider check, which reads `loadedAdConfig`.
    if (!loadedAdConfig) return waterfall.IsInProgress() ? AdLoading : AdNotLoaded;
    if (!ProviderCanShow(loadedAdConfig->adUnitId)) return RejectedByAdProvider;
    return std::nullopt;
}

Task<> WaterfallAdManager::WaitUntilPreloadIsAllowed(CancelToken token) {
    while (!context.adBlocker.CanPreloadAd() || !IsInternetReachable()) {
        co_await context.gameClock.Delay(kPollInterval, token);
    }
}

Task<> WaterfallAdManager::WaitUntilOnline() {
    while (!IsInternetReachable()) co_await context.gameClock.Delay(kPollInterval);
}

}  // namespace Tavrin::Sdk::Ads
