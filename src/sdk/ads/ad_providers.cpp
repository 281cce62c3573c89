/*
 * Turns the ad enums into text and rounds a rectangle to whole pixels.
 */
#include "sdk/ads/ad_providers.hpp"

#include <array>

#include "engine/core/math.hpp"

namespace Tavrin::Sdk::Ads {

std::string_view NameOf(AdUnavailableReason reason) {
    // Indexed by the enumerator's number, so the order must follow the enum: AdNotLoaded is 3 and
    // finds the fourth name. A number past the end makes `at` throw.
    constexpr std::array kNames{"Unknown",     "ModuleNotInitialized", "RejectedByAdPolicy",
                                "AdNotLoaded", "RejectedByAdProvider", "AdLoading"};
    return kNames.at(static_cast<std::size_t>(reason));
}

std::string_view NameOf(AdType type) {
    constexpr std::array kNames{"Undefined",    "Video",     "RewardedVideo", "Playable",
                                "Interstitial", "OfferWall", "Banner"};
    return kNames.at(static_cast<std::size_t>(type));
}

RectInt RoundToPixels(float x, float y, float width, float height) {
    // Each side is rounded by itself, so the right edge can shift: x 0.4 and width 1.4 end at 1.8
    // but give 0 and 1.
    return {RoundToInt(x), RoundToInt(y), RoundToInt(width), RoundToInt(height)};
}

}  // namespace Tavrin::Sdk::Ads
