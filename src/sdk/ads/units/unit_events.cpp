/*
 * Relays provider events to a unit's listeners and works out availability. Load events only record
 * the ad, and a tick each second combines it with the ad blocker's answer and announces a change.
 * Using up an ad clears the record, so the next one is announced afresh.
 */
#include "sdk/ads/units/unit_events.hpp"

#include <utility>

namespace Tavrin::Sdk::Ads {

void UnitEventRelay::StartTicking() {
    const auto tick = [self = Ref<UnitEventRelay>(*this)] {
        if (self) self->Tick();
    };
    context_.gameClock.ScheduleCallback(tick, Seconds(1), ticking_.Token());
}

void UnitEventRelay::Deinitialize() {
    listening_.emplace();
    // A fresh source is in place before the old one is cancelled, so ticking can be started again
    // later.
    std::exchange(ticking_, {}).Cancel();
}

// An ad that is used up has an event of its own. Its successor is news again, even if it loads within the tick.
void UnitEventRelay::ForgetLoadedAd() {
    // Both are reset together: the next tick compares false with false and announces no loss for
    // the ad that was used up.
    adAvailability.loadedAd = nullptr;
    announcedAvailable_ = false;
}

void UnitEventRelay::Tick() {
    adAvailability.isAllowed = context_.adBlocker.CanShowAd();
    const bool available = adAvailability.IsAvailable();
    // Only a difference between two ticks counts. A block that comes and goes within one second is
    // not announced.
    if (std::exchange(announcedAvailable_, available) != available) AnnounceAvailability();
}

void UnitEventRelay::Post(std::function<void()> work) {
    PostToMainThread([self = Ref<UnitEventRelay>(*this), work = std::move(work)] {
        try {
            // The work may hold a plain pointer to this relay, so it must not run once the relay
            // is gone.
            if (self) work();
        } catch (...) {
            self->context_.logger->LogError(std::current_exception());
        }
    });
}

void FullScreenAdEvents::Initialize(IFullScreenAdProviderEvents& provider) {
    Relay(provider.AdLoaded, [this](const AdInfoPtr& ad) { adAvailability.loadedAd = ad; });
    Relay(provider.AdShown, [this](const AdInfoPtr& ad) {
        // Forgotten first, so that listeners of AdShown no longer find the used ad recorded.
        ForgetLoadedAd();
        AdShown.Emit(ad);
    });
    Relay(provider.AdShowFailed, [this](const AdInfoPtr& ad) {
        ForgetLoadedAd();
        AdShowFailed.Emit(ad);
    });
    Relay(provider.AdHidden, [this](const AdInfoPtr& ad) { AdHidden.Emit(ad); });
    Relay(provider.AdRewardEarned,
          [this](const AdInfoPtr& ad, const AdRewardPtr& reward) { AdRewardEarned.Emit(ad, reward); });
    StartTicking();
}

void FullScreenAdEvents::AnnounceAvailability() {
    AdAvailabilityChanged.Emit(adAvailability.loadedAd, adAvailability.IsAvailable());
}

void BannerAdEvents::Initialize(IBannerAdProviderEvents& provider) {
    Relay(provider.AdLoaded, [this](const AdInfoPtr& ad) {
        // A banner loaded over an available one would look like no change, so the old one is
        // forgotten and the tick announces the new one.
        ForgetLoadedAd();
        adAvailability.loadedAd = ad;
        AdLoaded.Emit(ad);
    });
    Relay(provider.AdLoadFailed, [this](const AdInfoPtr& ad) { AdLoadFailed.Emit(ad); });
    StartTicking();
}

void BannerAdEvents::AnnounceAvailability() {
    AdAvailabilityChanged.Emit(adAvailability.IsAvailable(), adAvailability.loadedAd);
}

}  // namespace Tavrin::Sdk::Ads
