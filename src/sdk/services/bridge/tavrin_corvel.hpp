#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/prelude.hpp"
#include "sdk/services/bridge/tavrin_corvel_ads.hpp"

namespace Tavrin::Sdk::Ads {
class IAdverts;
}

namespace ZizudaRovaz::TavrinCorvel {

class EventData;

/// How far the SDK's start-up has come.
class ITavrinCorvelInitialization {
public:
    /// True once every service has reported, or the grace period has run out.
    bool IsInitialized() const;
    Signal<>& Initialized();

    /// Runs `action` now if the SDK is initialised, and otherwise when it becomes so.
    void WhenInitialized(std::function<void()> action);

    /// The first phase has ended, well or badly.
    bool IsPreInitializationCompleted() const;
    Signal<>& PreInitializationCompleted();

    /// The second phase, which runs once however often this is called. Never fails.
    Task<> InitializeAsync();

    /// Logs the version of each module, for checking a build by eye.
    void ValidateIntegration() const;
};

class ITavrinCorvelAnalytics {
public:
    /// An older way to report, which the SDK accepts and drops. Events that must arrive go through `Analytics`.
    void TrackDesignEvent(std::string_view /*eventName*/, float /*eventValue*/ = 0) {}

    /// To every attribution service.
    void TrackAttributionEvent(const std::string& name);
    void TrackAttributionEvent(const std::string& name, const EventData& parameters);
};

class TavrinBridge : public ITavrinCorvelInitialization, public ITavrinCorvelAds, public ITavrinCorvelAnalytics {
public:
    /// Set before start-up to make it stop after the first phase, until someone calls `InitializeAsync`.
    bool useManualInitialization = false;
};

/// The SDK's facade for the running application. It can be used at any time while that runs, on the main thread.
TavrinBridge& Bridge();

/// The ads layer; null until the second phase has created it.
Sdk::Ads::IAdverts* Ads();

/// The ads layer once the SDK counts as initialised, else null.
Sdk::Ads::IAdverts* ReadyAds();

}  // namespace ZizudaRovaz::TavrinCorvel
