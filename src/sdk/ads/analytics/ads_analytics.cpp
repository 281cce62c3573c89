/*
 * Listens to the ad providers and turns their signals into analytics events, saved counts and
 * attribution milestones. `Initialize` makes the connections; most signals lead through `TrackOn`
 * to a single event, while a shown interstitial and an earned reward have handlers that also
 * update counts and first-time marks. The counts live in two places, the analytics database and
 * the key-value store, and are advanced separately. The static functions need no set-up here and
 * report directly what the units tell them. The level is read when the event is made, not when the
 * listener is connected.
 */
#include "sdk/ads/analytics/ads_analytics.hpp"

#include "engine/storage/key_value_store.hpp"
#include "sdk/ads/analytics/ad_events.hpp"
#include "sdk/ads/layer/adverts.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/analytics/analytics_database.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "sdk/services/analytics/gameplay_clock.hpp"
#include "sdk/services/attribution/attribution_event_counter.hpp"
#include "sdk/services/attribution/attribution_events.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/foundation/saved_count.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using Sdk::Ads::AdInfoPtr;

// Progress is saved under these names, so renaming one leaves the old value behind and starts that
// count or mark afresh.
constexpr const char* kLifetimeRewardedVideoAdsWatchedKey = "com.zizudarovaz.tavrincorvel.lifetime_rw_watched";
constexpr const char* kLifetimeInterstitialAdsWatchedKey = "com.zizudarovaz.tavrincorvel.lifetime_is_watched";
// The placement's name follows each of these.
constexpr const char* kRewardedADFirstTimeTakenEverKey =
    "com.zizudarovaz.tavrincorvel.rewarded_ad_first_time_taken_ever_";
constexpr const char* kInterstitialADFirstTimeKey = "com.zizudarovaz.tavrincorvel.interstitial_ad_first_time_";

// A null ad and an ad without a placement both give an empty string, which the first-time events
// below take as a reason to stay silent.
std::string PlacementOf(const AdInfoPtr& ad) { return ad ? ad->PlacementName().value_or("") : ""; }

template <class Event, class... Args>
void Track(const Args&... args) {
    AnalyticsEventTracker::TrackEvent(Event(args...));
}

template <class Event>
void TrackFirst(const std::string& placement) {
    Track<Event>(placement, Analytics::CurrentLevelId(), Analytics::Clock().TotalGameplaySeconds());
}

// Reports the event once for each placement across runs. The mark is one saved integer for each
// prefix and placement, so "shop" has a separate mark for interstitials and for rewarded ads.
template <class Event>
void TrackFirstEver(const char* keyPrefix, const std::string& placement) {
    const std::string key = keyPrefix + placement;
    if (placement.empty() || Store().GetInt(key) != 0) return;
    TrackFirst<Event>(placement);
    // Set after the event has been handed over, so an exception while tracking leaves the mark
    // unset and the next ad tries again.
    Store().SetInt(key, 1);
}

// The pointer to member lets one function serve both formats. `count` refers into the database
// itself, so the new value is in place before `Save` is called.
void CountWatched(int AdsHistory::*counter, const AttributionEventCounter::EventType& kind) {
    int& count = Analytics::Database().adsHistory.*counter;
    count = OneMore(count);
    Analytics::Database().Save();
    AttributionEventCounter::IncrementValue(kind);
}

void SendMilestone(const std::string& name) {
    Bridge().TrackAttributionEvent(name);
    Analytics::DesignEvent(name);
}

// The shared milestone goes out for every ad watched, the format's own for every second one:
// counts 1 and 3 send one milestone, counts 2 and 4 send both. The test for `watched > 0` is
// needed because 0 % 2 is 0 as well.
void SendMilestones(const char* lifetimeKey, const char* everySecondName) {
    SendMilestone("count_rv-is_watched");
    const int watched = OneMore(Store().GetInt(lifetimeKey));
    Store().SetInt(lifetimeKey, watched);
    if (watched > 0 && watched % 2 == 0) SendMilestone(everySecondName);
}

}  // namespace

void AdsAnalytics::UserTriesToShowAnAd(const std::string& placementName, const std::string& adTypeName) {
    Track<Tracked::UserTriesToShowAnAd>(placementName, adTypeName, Analytics::CurrentLevelId());
}

void AdsAnalytics::AdProviderShowRequest(const std::string& placementName, const std::string& adTypeName) {
    Track<Tracked::AdProviderShowRequest>(placementName, adTypeName, Analytics::CurrentLevelId());
}

void AdsAnalytics::AdShowFailed(const std::string& placementName, Sdk::Ads::AdUnavailableReason reason,
                                const std::string& adTypeName) {
    Track<Tracked::AdShowFailed>(placementName, adTypeName, Analytics::CurrentLevelId(), NameOf(reason));
}

template <class Event>
void AdsAnalytics::TrackOn(AdSignal& signal) {
    signal.Connect(*this, [](const AdInfoPtr& ad) {
        // Decided at compile time from the event's constructor: the interstitial and rewarded
        // events take placement and level, the banner events only the placement.
        if constexpr (std::is_constructible_v<Event, std::string, int>) {
            Track<Event>(PlacementOf(ad), Analytics::CurrentLevelId());
        } else {
            Track<Event>(PlacementOf(ad));
        }
    });
}

void AdsAnalytics::TrackRevenue(Sdk::Ads::IBannerAdProviderEvents& provider, const char* adTypeName) {
    // `data` is taken by value, so setting the ad type changes this listener's copy alone. The
    // name is captured as a bare pointer and must outlive the connection; the callers pass
    // constants.
    provider.AdRevenuePaid.Connect(*this, [adTypeName](AdRevenueData data) {
        data.adType = adTypeName;
        Analytics::TrackAdRevenue(data);
    });
}

void AdsAnalytics::Initialize(Sdk::Ads::Adverts& adverts) {
    TrackOn<Tracked::BannerAdClicked>(adverts.BannerAdProvider().AdClicked);
    // Taken from the banner unit, unlike the other signals here, which come straight from the
    // providers. What is counted is therefore a failure that the unit announces.
    TrackOn<Tracked::BannerAdLoadFailed>(adverts.Banner().Events().AdLoadFailed);
    TrackRevenue(adverts.BannerAdProvider(), kBannerAdTypeName);

    auto& interstitial = adverts.InterstitialAdProvider();
    TrackOn<Tracked::InterstitialAdReady>(interstitial.AdLoaded);
    TrackOn<Tracked::InterstitialAdLoadFailed>(interstitial.AdLoadFailed);
    TrackOn<Tracked::InterstitialAdClosed>(interstitial.AdHidden);
    TrackOn<Tracked::InterstitialAdClicked>(interstitial.AdClicked);
    TrackOn<Tracked::InterstitialAdShowFailed>(interstitial.AdShowFailed);
    // An interstitial counts as watched as soon as it is shown. A rewarded ad counts only when its
    // reward is earned, so one that is closed early is reported as opened and closed but adds to
    // no count.
    interstitial.AdShown.Connect(*this, &AdsAnalytics::OnInterstitialWatched);
    TrackRevenue(interstitial, kInterstitialAdTypeName);

    auto& rewarded = adverts.RewardedAdProvider();
    rewarded.AdRewardEarned.Connect(*this, &AdsAnalytics::OnRewardEarned);
    TrackOn<Tracked::RewardedAdShowFailed>(rewarded.AdShowFailed);
    TrackOn<Tracked::RewardedAdOpened>(rewarded.AdShown);
    TrackOn<Tracked::RewardedAdClosed>(rewarded.AdHidden);
    TrackRevenue(rewarded, kRewardedVideoAdTypeName);
}

void AdsAnalytics::OnInterstitialWatched(const AdInfoPtr& ad) {
    const std::string placement = PlacementOf(ad);
    CountWatched(&AdsHistory::interstitialAdsWatched, AttributionEventCounter::EventType::IsWatched);
    AttributionEvents::TrackInterstitialWatched();
    Track<Tracked::InterstitialAdShowSucceeded>(placement, Analytics::CurrentLevelId());
    TrackFirstEver<Tracked::InterstitialAdFirstWatchedEver>(kInterstitialADFirstTimeKey, placement);
    SendMilestones(kLifetimeInterstitialAdsWatchedKey, "count_2is_watched");
}

void AdsAnalytics::OnRewardEarned(const AdInfoPtr& ad, const Sdk::Ads::AdRewardPtr&) {
    const std::string placement = PlacementOf(ad);
    CountWatched(&AdsHistory::rewardedAdsWatched, AttributionEventCounter::EventType::RvWatched);
    AttributionEvents::TrackRewardedWatched();
    // The empty name is ruled out before `insert`, whose `second` is true only for a placement not
    // yet in the set. The set lives in memory and the mark for the first time ever is saved, so
    // the first reward at "shop" reports both events, and the first one in a later run reports
    // only the session's.
    if (!placement.empty() && rewardedAdsTakenThisSession_.insert(placement).second) {
        TrackFirst<Tracked::RewardedAdFirstTakenSession>(placement);
    }
    TrackFirstEver<Tracked::RewardedAdFirstTakenEver>(kRewardedADFirstTimeTakenEverKey, placement);
    Track<Tracked::RewardedAdTaken>(placement, Analytics::CurrentLevelId());
    SendMilestones(kLifetimeRewardedVideoAdsWatchedKey, "count_2rv_watched");
}

}  // namespace ZizudaRovaz::TavrinCorvel
