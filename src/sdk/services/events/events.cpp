/*
 * Passes the ads layer's signals on to the game's event board, turning the ad pointers into plain
 * `AdInfo` values. The first `OnInitialized` that finds an ads layer connects the relays, and from
 * then on an ad signal runs through a relay to the raising method of `Events`, which emits to the
 * handlers. Whether the relays are connected and whether the privacy flow is done is kept in a
 * service, next to the ownership of the relays.
 */
#include "sdk/services/events/events.hpp"

#include <utility>

#include "engine/core/runtime.hpp"
#include "sdk/ads/ad_units.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using Sdk::Ads::AdInfoPtr;

/// What the events know of the running application. It owns the relays from its ads, which so end with it.
struct EventsState : Owner {
    bool isPrivacyFlowCompleted = false;
    // Kept with the owner of the relays, so that flag and connections share one lifetime.
    bool isBoundToAds = false;
};

/// The owner of the relays from the running application's ads.
const Owner& Relays() { return Service<EventsState>(); }

// A null ad still gives a usable payload, with an empty placement id.
AdInfo ToAdInfo(const AdInfoPtr& ad, AdType type) { return {ad ? ad->AdUnitId() : "", type, AdPlacementType::Default}; }

// `type` and `raise` are captured by value because the connection outlives this call.
void Relay(Signal<AdInfoPtr>& source, AdType type, void (*raise)(const AdInfo&)) {
    source.Connect(Relays(), [type, raise](const AdInfoPtr& ad) { raise(ToAdInfo(ad, type)); });
}

void Bind(Sdk::Ads::IBannerAdEvents& banner) {
    Relay(banner.AdLoaded, AdType::Banner, Events::OnBannerAdLoadedEvent);
    Relay(banner.AdLoadFailed, AdType::Banner, Events::OnBannerAdLoadFailedEvent);
}

void Bind(Sdk::Ads::IInterstitialAdEvents& interstitial) {
    constexpr AdType kType = AdType::Interstitial;
    // A loss of availability is dropped here, since the event says "ready" and has no flag to tell
    // the two apart.
    interstitial.AdAvailabilityChanged.Connect(Relays(), [](const AdInfoPtr& ad, bool available) {
        if (available) Events::OnInterstitialAdReadyEvent(ToAdInfo(ad, kType));
    });
    Relay(interstitial.AdShown, kType, Events::OnInterstitialAdShowSucceededEvent);
    Relay(interstitial.AdShowFailed, kType, Events::OnInterstitialAdShowFailedEvent);
    Relay(interstitial.AdHidden, kType, Events::OnInterstitialAdClosedEvent);
}

void Bind(Sdk::Ads::IRewardedAdEvents& rewarded) {
    constexpr AdType kType = AdType::RewardedVideo;
    // Both changes are passed on, with the flag moved in front of the ad to suit the event's
    // signature.
    rewarded.AdAvailabilityChanged.Connect(Relays(), [](const AdInfoPtr& ad, bool available) {
        Events::OnRewardedVideoAvailabilityChangedEvent(available, ToAdInfo(ad, kType));
    });
    Relay(rewarded.AdShown, kType, Events::OnRewardedVideoAdStartedEvent);
    Relay(rewarded.AdShowFailed, kType, Events::OnRewardedVideoAdShowFailedEvent);
    Relay(rewarded.AdHidden, kType, Events::OnRewardedVideoAdClosedEvent);
    rewarded.AdRewardEarned.Connect(Relays(), [](const AdInfoPtr& ad, const Sdk::Ads::AdRewardPtr& earned) {
        VideoAdReward reward;
        // Without a reward the event is still raised, with empty names and an amount of 0.
        if (earned) reward = {earned->Name(), earned->Amount(), earned->AdPlacementName()};
        Events::OnRewardedVideoAdRewardedEvent(reward, ToAdInfo(ad, kType));
    });
}

}  // namespace

bool Events::IsPrivacyFlowCompleted() { return Service<EventsState>().isPrivacyFlowCompleted; }

// Leaves `EventsState` alone: the relays stay connected, and handlers added later still get ad
// events. A new signal has to be added to this list to be cleared too.
void Events::Reset() {
    const auto clear = [](auto&... signals) { (signals.Clear(), ...); };
    clear(onInitialized, PrivacyFlowCompleted, onRewardedVideoAdClosedEvent, onRewardedVideoAvailabilityChangedEvent,
          onRewardedVideoAdStartedEvent, onRewardedVideoAdRewardedEvent, onRewardedVideoAdShowFailedEvent,
          onRewardedVideoAdClickedEvent, onInterstitialAdReadyEvent, onInterstitialAdLoadFailedEvent,
          onInterstitialAdShowSucceededEvent, onInterstitialAdShowFailedEvent, onInterstitialAdClickedEvent,
          onInterstitialAdOpenedEvent, onInterstitialAdClosedEvent, onBannerAdLeftApplicationEvent,
          onBannerAdScreenDismissedEvent, onBannerAdScreenPresentedEvent, onBannerAdClickedEvent,
          onBannerAdLoadFailedEvent, onBannerAdLoadedEvent);
}

void Events::OnInitialized() {
    // Bound first, so that a banner which a handler loads is heard of.
    if (Ads() != nullptr && !std::exchange(Service<EventsState>().isBoundToAds, true)) {
        // The flag was set by the `exchange` above, so a second call connects nothing twice. With
        // no ads layer the condition stops before it, and a later call can still bind.
        Bind(Ads()->Banner().Events());
        Bind(Ads()->Interstitial().Events());
        Bind(Ads()->Rewarded().Events());
    }
    onInitialized.EmitGuarded(Log::Exception);
}

void Events::OnPrivacyFlowCompleted() {
    // Set before the signal, so that a handler asking `IsPrivacyFlowCompleted` gets true.
    Service<EventsState>().isPrivacyFlowCompleted = true;
    PrivacyFlowCompleted.Emit();
}

}  // namespace ZizudaRovaz::TavrinCorvel
