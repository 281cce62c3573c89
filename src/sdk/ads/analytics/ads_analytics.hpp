#pragma once

#include <set>
#include <string>

#include "sdk/ads/ad_providers.hpp"

namespace Tavrin::Sdk::Ads {
class Adverts;
}

namespace ZizudaRovaz::TavrinCorvel {

/// Turns what happens to ads into analytics events, counters and attribution milestones. A service.
class AdsAnalytics : public Owner {
public:
    // What the units report. `adTypeName` is `kBannerAdTypeName` or one of its two siblings.
    static void UserTriesToShowAnAd(const std::string& placementName, const std::string& adTypeName);
    static void AdProviderShowRequest(const std::string& placementName, const std::string& adTypeName);
    static void AdShowFailed(const std::string& placementName, Sdk::Ads::AdUnavailableReason reason,
                             const std::string& adTypeName);

    /// Starts listening to the providers.
    void Initialize(Sdk::Ads::Adverts& adverts);

private:
    using AdSignal = Signal<Sdk::Ads::AdInfoPtr>;

    template <class Event>
    void TrackOn(AdSignal& signal);
    void TrackRevenue(Sdk::Ads::IBannerAdProviderEvents& provider, const char* adTypeName);
    void OnInterstitialWatched(const Sdk::Ads::AdInfoPtr& ad);
    void OnRewardEarned(const Sdk::Ads::AdInfoPtr& ad, const Sdk::Ads::AdRewardPtr&);

    std::set<std::string> rewardedAdsTakenThisSession_;
};

}  // namespace ZizudaRovaz::TavrinCorvel
