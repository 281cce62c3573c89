#pragma once

#include <string>

#include "sdk/services/analytics/event_data.hpp"

namespace ZizudaRovaz::TavrinCorvel {

inline constexpr const char* kBannerAdTypeName = "banner";
inline constexpr const char* kInterstitialAdTypeName = "interstitial";
inline constexpr const char* kRewardedVideoAdTypeName = "rewarded_video";

/// What one ad impression earned.
struct AdRevenueData {
    std::string adPlatform{};
    std::string currency{};
    double revenue = 0;
    std::string networkName{};
    std::string adType{};  ///< One of the three names above.
    std::string adGroupType{};
    std::string impressionId{};
    std::string adPlacamentName{};
    std::string adUnitId{};
    std::string adUnitName{};
    std::string adGroupId{};
    std::string adGroupName{};
    std::string adGroupPriority{};
    std::string precision{};
    std::string placementId{};

    /// The record under the names that it is reported by.
    EventData ToEventData() const;
};

/// An amount with a point, at most 15 significant digits and no exponent, clamped to 96 bits. What is not a number is
/// logged and gives "0".
std::string RevenueText(double revenue);

}  // namespace ZizudaRovaz::TavrinCorvel
