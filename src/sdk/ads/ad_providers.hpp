#pragma once

#include <chrono>
#include <string_view>

#include "sdk/ads/ad_units.hpp"
#include "sdk/services/analytics/ad_revenue_data.hpp"
#include "sdk/services/events/ad_payloads.hpp"

// What a source of ads offers the ads layer. Every operation is called, and every event raised, on the main thread.

namespace Tavrin::Sdk::Ads {

using TavrinCorvel::AdRevenueData;
using TavrinCorvel::AdType;
using Seconds = std::chrono::duration<double>;
using BannerStylePtr = std::shared_ptr<const IReadOnlyBannerStyle>;

enum class AdUnavailableReason {
    Unknown = 0,  ///< Also what accompanies an available ad.
    ModuleNotInitialized = 1,
    RejectedByAdPolicy = 2,
    AdNotLoaded = 3,
    RejectedByAdProvider = 4,
    AdLoading = 5,
};

/// The enumerator's own name.
std::string_view NameOf(AdUnavailableReason reason);
std::string_view NameOf(AdType type);

struct IBannerAdProviderEvents {
    Signal<AdInfoPtr> AdLoaded;
    Signal<AdInfoPtr> AdLoadFailed;
    Signal<AdInfoPtr> AdClicked;
    Signal<AdRevenueData> AdRevenuePaid;
};

struct IFullScreenAdProviderEvents : IBannerAdProviderEvents {
    Signal<AdInfoPtr> AdShown;
    Signal<AdInfoPtr> AdShowFailed;
    Signal<AdInfoPtr> AdHidden;
    Signal<AdInfoPtr, AdRewardPtr> AdRewardEarned;  ///< Never raised for an interstitial.
};

/// What interstitials and rewarded ads have in common, so that one unit and one implementation can serve both.
class IFullScreenAdProvider : public IFullScreenAdProviderEvents {
public:
    virtual ~IFullScreenAdProvider() = default;

    virtual std::string AnalyticsAdTypeName() const = 0;
    virtual Task<> InitializeAsync() = 0;
    virtual bool CanShowAd(const std::string& adUnitId) = 0;
    virtual void ShowAd(const std::string& adUnitId, const std::string& placementName) = 0;

    /// True when an ad of that unit is loaded and accepted.
    virtual Task<bool> LoadAdAsync(std::string adUnitId) = 0;
};

class IInterstitialAdProvider : public virtual IFullScreenAdProvider {
public:
    std::string AnalyticsAdTypeName() const final { return TavrinCorvel::kInterstitialAdTypeName; }
};

class IRewardedAdProvider : public virtual IFullScreenAdProvider {
public:
    std::string AnalyticsAdTypeName() const final { return TavrinCorvel::kRewardedVideoAdTypeName; }
};

class IBannerAdProvider : public IBannerAdProviderEvents {
public:
    virtual ~IBannerAdProvider() = default;

    virtual Task<> InitializeAsync() = 0;
    virtual bool CanShowAd(const std::string& adUnitId) = 0;
    virtual void ShowAd(const std::string& adUnitId) = 0;
    virtual void HideAd(const std::string& adUnitId) = 0;
    virtual void DestroyAd(const std::string& adUnitId) = 0;

    /// Null when there is no such banner.
    virtual BannerStylePtr GetAdStyle(const std::string& adUnitId) = 0;
    virtual void SetAdStyle(const std::string& adUnitId, BannerStylePtr style) = 0;

    /// The banner begins hidden.
    virtual Task<bool> LoadAdAsync(std::string adUnitId, std::optional<std::string> placementName,
                                   BannerStylePtr style) = 0;

    /// In screen pixels; all zero unless the banner is shown.
    virtual RectInt GetAdRect(const std::string& adUnitId) = 0;
};

/// Each side goes to the nearest whole pixel, halves to even.
RectInt RoundToPixels(float x, float y, float width, float height);

}  // namespace Tavrin::Sdk::Ads
