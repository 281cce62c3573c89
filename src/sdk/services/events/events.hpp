/*
 * Holds the signals that the game connects to and, for the ad events, a raising method beside
 * each, whose name differs from the signal's in its capital "O". The raising methods do nothing
 * but emit, so whoever calls one runs the handlers. The signals are static and outlast an
 * application, while the privacy flag and the relays belong to the running one; `Reset` is what
 * empties the signals.
 */
#pragma once

#include "sdk/prelude.hpp"
#include "sdk/services/events/ad_payloads.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// The SDK's event board for the game; main thread only. Connecting the same method of the same object twice
/// subscribes it once. Ad events arrive only once the SDK counts as initialised.
class Events {
public:
    // Emitted on every call of `OnInitialized`, also when there is no ads layer.
    static inline Signal<> onInitialized;
    // For later changes of state; code that starts late can ask `IsPrivacyFlowCompleted` instead
    // of waiting for this.
    static inline Signal<> PrivacyFlowCompleted;

    // Relayed when the ad is hidden. The `AdInfo` of a relayed event is a temporary made for that
    // one call, so a handler that needs it later must copy it.
    static inline Signal<const AdInfo&> onRewardedVideoAdClosedEvent;
    // The flag is true when an ad has become available and false when it no longer is.
    static inline Signal<bool, const AdInfo&> onRewardedVideoAvailabilityChangedEvent;
    // Relayed when the ad is shown.
    static inline Signal<const AdInfo&> onRewardedVideoAdStartedEvent;
    // Raised apart from the closing event, so a handler should grant the reward here and not on
    // closing. An amount of 0 with empty names means that the ads layer gave no reward object.
    static inline Signal<const VideoAdReward&, const AdInfo&> onRewardedVideoAdRewardedEvent;
    static inline Signal<const AdInfo&> onRewardedVideoAdShowFailedEvent;
    static inline Signal<const AdInfo&> onRewardedVideoAdClickedEvent;

    // Relayed when an ad becomes available; that it is no longer so is not announced.
    static inline Signal<const AdInfo&> onInterstitialAdReadyEvent;
    static inline Signal<const AdInfo&> onInterstitialAdLoadFailedEvent;
    // Relayed from the ads layer's "shown" signal, as the rewarded "started" event is.
    static inline Signal<const AdInfo&> onInterstitialAdShowSucceededEvent;
    static inline Signal<const AdInfo&> onInterstitialAdShowFailedEvent;
    static inline Signal<const AdInfo&> onInterstitialAdClickedEvent;
    static inline Signal<const AdInfo&> onInterstitialAdOpenedEvent;
    static inline Signal<const AdInfo&> onInterstitialAdClosedEvent;

    // This event and the next carry no ad, so their handlers take no arguments.
    static inline Signal<> onBannerAdLeftApplicationEvent;
    static inline Signal<> onBannerAdScreenDismissedEvent;
    static inline Signal<const AdInfo&> onBannerAdScreenPresentedEvent;
    static inline Signal<const AdInfo&> onBannerAdClickedEvent;
    static inline Signal<const AdInfo&> onBannerAdLoadFailedEvent;
    static inline Signal<const AdInfo&> onBannerAdLoadedEvent;

    // False until `OnPrivacyFlowCompleted` has run for the running application.
    static bool IsPrivacyFlowCompleted();

    /// Drops every handler of every event.
    static void Reset();

    /// Starts relaying the ads layer's events, then calls the handlers. One that throws does not stop the others.
    static void OnInitialized();
    // Records the completion, then emits without the exception guard that `OnInitialized` uses.
    static void OnPrivacyFlowCompleted();

    // Methods of this shape, `void(const AdInfo&)`, can be handed to the relays as plain function
    // pointers; a changed signature no longer fits there.
    static void OnRewardedVideoAdClosedEvent(const AdInfo& info) { onRewardedVideoAdClosedEvent.Emit(info); }
    // The extra flag does not fit that pointer type, so a lambda in the relays calls this.
    static void OnRewardedVideoAvailabilityChangedEvent(bool available, const AdInfo& info) {
        onRewardedVideoAvailabilityChangedEvent.Emit(available, info);
    }
    static void OnRewardedVideoAdStartedEvent(const AdInfo& info) { onRewardedVideoAdStartedEvent.Emit(info); }
    static void OnRewardedVideoAdRewardedEvent(const VideoAdReward& reward, const AdInfo& info) {
        onRewardedVideoAdRewardedEvent.Emit(reward, info);
    }
    static void OnRewardedVideoAdShowFailedEvent(const AdInfo& info) { onRewardedVideoAdShowFailedEvent.Emit(info); }
    static void OnRewardedVideoAdClickedEvent(const AdInfo& info) { onRewardedVideoAdClickedEvent.Emit(info); }

    static void OnInterstitialAdReadyEvent(const AdInfo& info) { onInterstitialAdReadyEvent.Emit(info); }
    static void OnInterstitialAdLoadFailedEvent(const AdInfo& info) { onInterstitialAdLoadFailedEvent.Emit(info); }
    static void OnInterstitialAdShowSucceededEvent(const AdInfo& info) {
        onInterstitialAdShowSucceededEvent.Emit(info);
    }
    static void OnInterstitialAdShowFailedEvent(const AdInfo& info) { onInterstitialAdShowFailedEvent.Emit(info); }
    static void OnInterstitialAdClickedEvent(const AdInfo& info) { onInterstitialAdClickedEvent.Emit(info); }
    static void OnInterstitialAdOpenedEvent(const AdInfo& info) { onInterstitialAdOpenedEvent.Emit(info); }
    static void OnInterstitialAdClosedEvent(const AdInfo& info) { onInterstitialAdClosedEvent.Emit(info); }

    static void OnBannerAdLeftApplicationEvent() { onBannerAdLeftApplicationEvent.Emit(); }
    static void OnBannerAdScreenDismissedEvent() { onBannerAdScreenDismissedEvent.Emit(); }
    static void OnBannerAdScreenPresentedEvent(const AdInfo& info) { onBannerAdScreenPresentedEvent.Emit(info); }
    static void OnBannerAdClickedEvent(const AdInfo& info) { onBannerAdClickedEvent.Emit(info); }
    static void OnBannerAdLoadFailedEvent(const AdInfo& info) { onBannerAdLoadFailedEvent.Emit(info); }
    static void OnBannerAdLoadedEvent(const AdInfo& info) { onBannerAdLoadedEvent.Emit(info); }
};

}  // namespace ZizudaRovaz::TavrinCorvel
