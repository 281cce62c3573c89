#pragma once

#include <string>

namespace ZizudaRovaz::TavrinCorvel {

enum class AdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};

enum class AdPlacementType { HighValue = 0, Default = 1, User = 2 };

/// The ad that an event of `Events` is about.
struct AdInfo {
    std::string placementId;  ///< The ad unit's id.
    AdType adType = AdType::Undefined;
    AdPlacementType adPlacementType = AdPlacementType::Default;
};

struct VideoAdReward {
    std::string rewardName;
    int rewardAmount = 0;
    std::string placementName;

    std::string ToString() const { return placementName + " : " + rewardName + " : " + std::to_string(rewardAmount); }
};

}  // namespace ZizudaRovaz::TavrinCorvel
