/*
 * Builds a revenue record in US dollars from a mediated ad.
 */
#pragma once

#include <cmath>

#include "sdk/ads/mediation/mediation_plugin.hpp"

namespace Tavrin::Sdk::MediationMax::ApplovinMaxAdRevenue {

inline AdRevenueData CreateAdRevenueData(const MediatedAd& ad) {
    // A revenue of -1 means unknown, with a tolerance for rounding: -1.00005 is reported as 0 with
    // the precision "error", 0.02 as it is.
    const bool isUnknown = std::abs(ad.revenue + 1) <= 0.0001;
    return {.adPlatform = "AppLovin",
            .currency = "USD",
            .revenue = isUnknown ? 0 : ad.revenue,
            .networkName = ad.networkName,
            .adPlacamentName = ad.placement,
            .adUnitId = ad.adUnitId,
            .precision = isUnknown ? "error" : ad.revenuePrecision};
}

}  // namespace Tavrin::Sdk::MediationMax::ApplovinMaxAdRevenue
