#pragma once

#include "sdk/services/analytics/ad_revenue_data.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// What the ads shown to this player have earned over all runs. A service; it loads its record when made.
class PlayerMonetizationProfile {
public:
    PlayerMonetizationProfile();

    void TrackRevenue(const AdRevenueData& data);

    double LifetimeAdRevenue() const { return lifetimeAdRevenue_; }

private:
    double lifetimeAdRevenue_;
};

}  // namespace ZizudaRovaz::TavrinCorvel
