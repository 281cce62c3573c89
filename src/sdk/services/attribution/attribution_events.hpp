#pragma once

#include "sdk/services/analytics/bridge_services.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// The attribution events that are sent on every occurrence.
struct AttributionEvents {
    static void TrackLevelCompleted(int levelId) {
        TavrinBridgeServices::TrackAttributionEvent("level_completed", {{"level_id", levelId}});
    }
    static void TrackRewardedWatched() { TavrinBridgeServices::TrackAttributionEvent("rv_watched"); }
    static void TrackInterstitialWatched() { TavrinBridgeServices::TrackAttributionEvent("is_watched"); }
};

}  // namespace ZizudaRovaz::TavrinCorvel
