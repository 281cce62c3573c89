#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.hpp"
#include "sdk/prelude.hpp"
#include "sdk/services/foundation/value_types.hpp"

// What the ads layer offers the rest of the SDK. Every operation is called, and every event raised, on the main thread.

namespace Tavrin::Sdk::Ads {

class IAdInfo {
public:
    virtual ~IAdInfo() = default;
    virtual std::string AdUnitId() const = 0;
    virtual std::optional<std::string> PlacementName() const = 0;
};

class IAdReward {
public:
    virtual ~IAdReward() = default;
    virtual std::string Name() const = 0;
    virtual int Amount() const = 0;
    virtual std::string AdPlacementName() const = 0;
};

/// Null when an event is about no ad in particular, such as none being available.
using AdInfoPtr = std::shared_ptr<const IAdInfo>;
using AdRewardPtr = std::shared_ptr<const IAdReward>;

struct IInterstitialAdEvents {
    Signal<AdInfoPtr, bool> AdAvailabilityChanged;
    Signal<AdInfoPtr> AdShown;
    Signal<AdInfoPtr> AdShowFailed;
    Signal<AdInfoPtr> AdHidden;
};

struct IRewardedAdEvents : IInterstitialAdEvents {
    Signal<AdInfoPtr, AdRewardPtr> AdRewardEarned;
};

struct IBannerAdEvents {
    Signal<AdInfoPtr> AdLoaded;
    Signal<AdInfoPtr> AdLoadFailed;
};

/// A full-screen unit. It preloads by itself.
class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;
    virtual IInterstitialAdEvents& Events() = 0;
    virtual bool IsAdAvailable() = 0;
    virtual bool IsHighValueAdAvailable() = 0;

    /// With no ad available, the only outcome is `AdShowFailed`.
    virtual void ShowAd(const std::string& placementName) = 0;
};

/// A full-screen unit whose ads also pay a reward.
class IRewardedAds : public IInterstitialAds {
public:
    IRewardedAdEvents& Events() override = 0;
};

enum class BannerPosition { Top = 0, Bottom = 1 };

class IReadOnlyBannerStyle {
public:
    virtual ~IReadOnlyBannerStyle() = default;
    virtual BannerPosition Position() const = 0;
    virtual Color BackgroundColor() const = 0;
};

class IBannerStyle : public IReadOnlyBannerStyle {
public:
    virtual void SetPosition(BannerPosition position) = 0;
    virtual void SetBackgroundColor(Color color) = 0;
};

class IBannerAds {
public:
    virtual ~IBannerAds() = default;
    virtual IBannerAdEvents& Events() = 0;
    virtual IBannerStyle& AdStyle() = 0;
    virtual void LoadAd(std::optional<std::string> placementName) = 0;
    virtual void ShowAd() = 0;
    virtual void HideAd() = 0;

    /// In screen pixels; all zero while no banner is shown.
    virtual RectInt GetAdRect() = 0;

    virtual void DestroyAd() = 0;
};

/// The ads layer. Start-up creates the first implementation registered with `ReflectionUtility`.
class IAdverts {
public:
    virtual ~IAdverts() = default;

    /// Called once, when the network is reachable and the remote variables are ready.
    virtual Task<> InitializeAsync() = 0;

    virtual IRewardedAds& Rewarded() = 0;
    virtual IInterstitialAds& Interstitial() = 0;
    virtual IBannerAds& Banner() = 0;
};

}  // namespace Tavrin::Sdk::Ads
