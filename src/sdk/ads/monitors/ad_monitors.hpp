#pragma once

#include "sdk/ads/plugin_support.hpp"

namespace Tavrin::Sdk::MediationMax {

/// A load that is about to start.
struct AdLoad {
    AdType format;
    std::string adUnitId;
    BannerStylePtr bannerStyle;  ///< Null for the other formats.
};

/// An extension that the mediation providers consult around every ad. A monitor derives from the interface of each
/// format that it serves, is registered with `ReflectionUtility` under those, and overrides only what it needs.
/// It must end its tasks: the providers wait for them.
class IAdMonitor {
public:
    virtual ~IAdMonitor() = default;

    /// Once for each format that it serves.
    virtual Task<> Initialize(AdType /*format*/) { return {}; }
    virtual Task<> BeforeAdLoadAsync(AdLoad /*load*/) { return {}; }

    /// False refuses the ad that has just been loaded.
    virtual Task<bool> ValidateAdLoadAsync(std::string /*adUnitId*/) { return CompletedTask(true); }

    /// False refuses the show. Not asked about banners.
    virtual bool ValidateAdCanShow(const std::string& /*adUnitId*/) { return true; }

    /// The load has failed, or its ad has been shown, refused or destroyed.
    virtual void AdLoadConsumed(const std::string& /*adUnitId*/) {}
};

class IInterstitialAdMonitor : public virtual IAdMonitor {};
class IRewardedAdMonitor : public virtual IAdMonitor {};
class IBannerAdMonitor : public virtual IAdMonitor {};

using AdMonitors = std::vector<std::shared_ptr<IAdMonitor>>;

}  // namespace Tavrin::Sdk::MediationMax
