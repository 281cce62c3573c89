#pragma once

#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/proxy/tavrin_corvel_proxy.hpp"

namespace Game {

/// Hands the meta-games' requests on to the SDK. The game uses only the default ad placement.
class InternalTavrinCorvelProxy : public TavrinCorvelProxy::ITavrinCorvelBridge {
public:
    void ShowRewardedVideoAd(const std::string& placementName, const std::string& /*placementId*/) override {
        TavrinCorvel::Bridge().ShowRewardedVideoAd(placementName);
    }
    bool IsRewardedVideoAdAvailable(const std::string& /*placementId*/) override {
        return TavrinCorvel::Bridge().IsRewardedVideoAdAvailable();
    }
    void TrackDesignEvent(const std::string& eventName, float eventValue) override {
        TavrinCorvel::Analytics::DesignEvent(eventName, {.score = eventValue});
    }
};

}  // namespace Game
