/*
 * Turns the callbacks of an ad's life into analytics events, with times and click marks kept in
 * `helper_`. A load runs from RegisterAdLoadStarted to an answer that ends its timer; a show
 * leaves a stored record that RegisterAdHidden deletes. Initialize has to run before this run's
 * first show, or it would report that show's record as a kill.
 */
#include "sdk/ads/mediation_analytics/ad_analytics.hpp"

#include "sdk/ads/mediation_analytics/max_ad_events.hpp"

namespace Tavrin::Sdk::MediationMax {

using namespace TavrinCorvel;

template <class Event, class... Args>
void AdAnalytics::Track(const Args&... args) {
    // The event is built inside the guard, so that a constructor that throws is caught as well.
    Log::Guard([&] { externalAnalytics_->TrackEvent(std::make_shared<Event>(args...)); });
}

Task<> AdAnalytics::Initialize() {
    // There is one record for all formats: the first instance to get here reports it, under the
    // record's own format.
    if (const auto record = helper_.GetAndClearAppKilledDuringAdData()) {
        Track<AppKilledDuringAdEvent>(record->adType, record->placementId, record->timestamp);
    }
    return externalAnalytics_->Initialize();
}

void AdAnalytics::RegisterAdLoadStarted(const std::string& id) {
    helper_.StartAdLoadTimer(id);
    Track<AdLoadStartedEvent>(adType_, id);
}

// Reads before it clears, as a cleared timer gives zero. A second answer to the same load thus
// reports 0 s.
Seconds AdAnalytics::EndLoadTimer(const std::string& id) {
    const Seconds loadTime = helper_.GetAdLoadDuration(id);
    helper_.ClearAdLoadDuration(id);
    return loadTime;
}

void AdAnalytics::RegisterAdLoaded(const std::string& id, const MediatedAd& ad) {
    Track<AdLoadSucceededEvent>(adType_, id, EndLoadTimer(id), ad);
}

void AdAnalytics::RegisterAdLoadFailed(const std::string& id, const MediationError& error) {
    Track<AdLoadFailedEvent>(adType_, id, EndLoadTimer(id), error);
}

// With a time-out at 30 s and an answer at 42 s, one start yields load_failed with 30000 ms, then
// load_succeeded with 42000 ms.
void AdAnalytics::RegisterAdLoadTimedOut(const std::string& id) {
    Track<AdLoadFailedEvent>(adType_, id, helper_.GetAdLoadDuration(id), MediationError{});
}

void AdAnalytics::RegisterAdHidden(const std::string& id, const MediatedAd& ad) {
    RegisterAdDuration(id, ad.networkName);
    helper_.ClearAppKilledDuringAdData(id);
}

void AdAnalytics::RegisterAdDuration(const std::string& id, const std::string& networkName) {
    const float seconds = helper_.GetAdDuration(id);
    const bool wasClicked = helper_.GetWasAdClicked(id);
    helper_.ClearAdDuration(id);
    helper_.ClearAdClickedData(id);
    Track<AdDurationEvent>(adType_, id, seconds, wasClicked, networkName);
}

}  // namespace Tavrin::Sdk::MediationMax
