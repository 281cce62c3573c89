#pragma once

#include "sdk/ads/scripted_plugins.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/foundation_fixture.hpp"
#include "support/matchers.hpp"

namespace Testing {

using TavrinCorvel::Bridge;
using namespace Testing::Matchers;

/// The whole SDK over a scripted mediation plug-in. The rewarded waterfall is "rv-high" then "rv", the interstitial
/// one "is", and the banner's "bn".
class AdsTest : public FoundationTest {
protected:
    AdsTest();

    /// Starts the SDK, with that JSON merged over the catalog. Online, it returns once the SDK is initialised.
    void Start(const std::string& catalog = "{}");

    /// The callbacks of a video that is watched to its end, or left early.
    void PlayVideo(Text id, Text placement, bool rewarded = true);
    void PlayInterstitial(Text placement);

    // Each of these answers what has come since its last call.
    Lines TakeHeard() { return std::exchange(heard_, {}); }  ///< What the game is told.
    Lines TakeLoads() { return std::exchange(plugin.loads, {}); }
    Lines TakeCalls() { return std::exchange(plugin.calls, {}); }
    Lines TakeEvents() { return std::exchange(events_, {}); }  ///< Names of analytics events.
    Lines TakeAttributions() { return std::exchange(attributions_, {}); }

    /// Of the latest analytics event of that name: its data as JSON, and its design-event text.
    std::map<std::string, std::string> dataOf;
    std::map<std::string, std::string> labelOf;
    std::vector<AdRevenueData> revenues;

    ScriptedMediation& plugin;
    MediationCallbacks& video = plugin.CallbacksOf(AdType::RewardedVideo);
    MediationCallbacks& interstitial = plugin.CallbacksOf(AdType::Interstitial);
    MediationCallbacks& banner = plugin.CallbacksOf(AdType::Banner);
    Owner listener;

    template <class Scripted, class Interface>
    Scripted& Install() {
        return static_cast<Scripted&>(runtime->Provide<Interface>(std::make_shared<Scripted>()));
    }

private:
    struct AttributionRecorder;
    void ListenAsTheGame();

    Lines heard_;
    Lines events_;
    Lines attributions_;
};

}  // namespace Testing
