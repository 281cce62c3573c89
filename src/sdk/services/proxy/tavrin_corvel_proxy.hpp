#pragma once

#include <memory>
#include <string>

#include "sdk/prelude.hpp"

/// How meta-game packages reach the SDK without depending on it. Main thread only.
namespace ZizudaRovaz::TavrinCorvelProxy {

class ITavrinCorvelBridge {
public:
    virtual ~ITavrinCorvelBridge() = default;
    virtual void ShowRewardedVideoAd(const std::string& placementName, const std::string& placementId) = 0;
    virtual bool IsRewardedVideoAdAvailable(const std::string& placementId) = 0;
    virtual void TrackDesignEvent(const std::string& eventName, float eventValue) = 0;
};

/// The ad events that packages may follow. Whoever injects an instance raises them.
struct IEvents {
    Signal<> onRewardedVideoAdClosedEvent;
    Signal<bool> onRewardedVideoAvailabilityChangedEvent;
    Signal<> onRewardedVideoAdStartedEvent;
    Signal<> onRewardedVideoAdRewardedEvent;
    Signal<> onInterstitialAdShowSucceededEvent;
    Signal<> onInterstitialAdClosedEvent;
};

/// What was last injected; before that, a bridge that does nothing and events that are never raised.
ITavrinCorvelBridge& Instance();
IEvents& Events();

/// Null is ignored.
void InjectImplementation(std::shared_ptr<ITavrinCorvelBridge> bridge);
void InjectEventsImplementation(std::shared_ptr<IEvents> events);

}  // namespace ZizudaRovaz::TavrinCorvelProxy

namespace TavrinCorvelProxy = ZizudaRovaz::TavrinCorvelProxy;
