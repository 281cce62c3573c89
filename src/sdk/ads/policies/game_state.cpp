/*
 * Keeps the facts that ad policies judge by: time since start-up, levels completed and the last
 * impression of each full-screen format. The controller feeds them from analytics events and the
 * providers' AdShown signals, and policies read them through AdsGameState. Only the mark that
 * tells a first run from later ones is kept in the store.
 */
#include "sdk/ads/policies/game_state.hpp"

#include "engine/core/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "sdk/services/analytics/standard_events.hpp"

namespace Tavrin::Sdk::Ads {
namespace {

/// A service, so that the answer is decided once in a run.
struct OnboardingSession {
    static constexpr const char* kKey = "zizudarovaz.tavrincorvel.remoteconfiguration.first_time_already_requested";

    // The initializer of isFirst runs before this body although it is written below it. The key is
    // therefore looked up before it is set; assigning isFirst after SetInt would make it false in
    // every run.
    OnboardingSession() { Store().SetInt(kKey, 1); }
    const bool isFirst = !Store().HasKey(kKey);
};

Task<> Repeat(std::function<void()> callback, Seconds interval, CancelToken token) {
    while (!token.IsCancelled()) {
        // The wait comes before the call, so the first callback arrives after one full interval,
        // not at once.
        co_await Delay(interval, token);
        Log::Guard(callback);
    }
}

}  // namespace

Seconds RuntimeGameClock::TimeSinceStartup() const { return Seconds(Time::Now(TimeBase::Real)); }

void RuntimeGameClock::ScheduleCallback(std::function<void()> callback, Seconds interval, CancelToken token) const {
    Detach(Repeat(std::move(callback), interval, std::move(token)));
}

std::optional<GameSessionSnapshot> AdsGameState::TryGetLastImpressionGameSnapshot(AdType type) const {
    return impressions_.contains(type) ? std::optional(impressions_.at(type).last) : std::nullopt;
}

int AdsGameState::GetAdImpressionCount(AdType type) const {
    return impressions_.contains(type) ? impressions_.at(type).count : 0;
}

void AdsGameState::RecordAdImpression(AdType type) {
    // The first impression of a type creates its entry with a count of 0, which becomes 1 below.
    Impressions& impressions = impressions_[type];
    // The time is taken when the ad appears, not when it closes: an ad watched for 30 seconds has
    // already used up 30 of a 90 second delay.
    impressions.last = {levelCompletedCount_, gameClock_.TimeSinceStartup()};
    ++impressions.count;
}

AdsGameStateController::AdsGameStateController(IFullScreenAdProviderEvents& rewarded,
                                               IFullScreenAdProviderEvents& interstitial)
    : gameState_(Service<OnboardingSession>().isFirst) {
    TavrinCorvel::AnalyticsEventTracker::EventTracked.Connect(*this, [this](const TavrinCorvel::AnalyticsEvent& event) {
        if (dynamic_cast<const TavrinCorvel::Tracked::LevelCompleted*>(&event)) gameState_.RecordLevelCompleted();
    });
    rewarded.AdShown.Connect(*this, [this](const AdInfoPtr&) { gameState_.RecordAdImpression(AdType::RewardedVideo); });
    interstitial.AdShown.Connect(*this,
                                 [this](const AdInfoPtr&) { gameState_.RecordAdImpression(AdType::Interstitial); });
}

}  // namespace Tavrin::Sdk::Ads
