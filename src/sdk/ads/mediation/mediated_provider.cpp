/*
 * Turns the plug-in's load callbacks into the result of an awaitable load. Start connects them to
 * a private signal, loadEnded_, and LoadAndValidate waits on that signal for its own unit, then
 * lets the monitors decide.
 */
#include "sdk/ads/mediation/mediated_provider.hpp"

#include "sdk/ads/mediation_analytics/ad_revenue.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

constexpr Seconds kLoadLimit{60};

}  // namespace

MediatedProvider::MediatedProvider(AdType format, const ProviderParts& parts)
    : format(format),
      plugin(parts.plugin),
      logger(parts.logger),
      analytics(parts.externalAnalytics, format),
      monitors(format, parts.monitors, parts.logger),
      initializer_(parts.initializer) {}

Task<> MediatedProvider::Start(IBannerAdProviderEvents& events) {
    MediationCallbacks& callbacks = plugin.CallbacksOf(format);
    callbacks.loaded.Connect(*this, [this](const MediatedAd& ad) {
        // Recorded before the signal, which may let the waiting load go on.
        analytics.RegisterAdLoaded(ad.adUnitId, ad);
        loadEnded_.Emit(ad.adUnitId, true);
    });
    callbacks.loadFailed.Connect(*this, [this](const std::string& adUnitId, const MediationError& error) {
        analytics.RegisterAdLoadFailed(adUnitId, error);
        loadEnded_.Emit(adUnitId, false);
    });
    // Keeps a reference to the events, which must live as long as the connection; the providers
    // pass themselves.
    callbacks.revenuePaid.Connect(*this, [this, &events](const MediatedAd& ad) {
        Raise(events.AdRevenuePaid, ApplovinMaxAdRevenue::CreateAdRevenueData(ad));
    });

    co_await monitors.Initialize();
    co_await analytics.Initialize();
    co_await initializer_->Initialize();
}

Task<bool> MediatedProvider::LoadAndValidate(std::string adUnitId, std::function<Task<bool>()> request) {
    const Owner waiting;
    const CompletionSource<bool> outcome;
    // Connected before the request runs, as the answer may come during it. Answers carry only the
    // unit's id, so two loads waiting for one unit both end with the first.
    loadEnded_.Connect(waiting, [adUnitId, outcome](const std::string& endedId, bool loaded) {
        // A late answer about another unit is not this load's.
        if (endedId == adUnitId) outcome.SetResult(loaded);
    });

    const bool requested = co_await request();
    if (!requested) co_return false;

    // The limit starts once the request is done: if that took 20 s, the load times out after 80 s.
    const bool answered = co_await FinishesWithin(outcome.GetTask(), kLoadLimit);
    if (!answered) {
        logger->LogWarning(fmt::format("The load of {} got no answer within {} s.", adUnitId, kLoadLimit.count()));
        analytics.RegisterAdLoadTimedOut(adUnitId);
    }
    // The result is read only when there was an answer.
    if (!answered || !outcome.GetTask().Result()) co_return false;
    co_return co_await monitors.ValidateAdLoadAsync(adUnitId);
}

}  // namespace Tavrin::Sdk::MediationMax
