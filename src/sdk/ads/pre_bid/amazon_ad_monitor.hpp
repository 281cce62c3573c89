#pragma once

#include <set>
#include <utility>

#include "sdk/ads/monitors/ad_monitors.hpp"
#include "sdk/ads/pre_bid/pre_bid_plugin.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::MediationMax::Amazon {

/// Asks the pre-bid plug-in for a bid and hands its answer to the mediation plug-in: before every banner load, and
/// before the first load of each full-screen unit. Its ids come from the manifest. Cannot be made without the plug-in.
class AmazonAdMonitor final : public IInterstitialAdMonitor, public IRewardedAdMonitor, public IBannerAdMonitor {
public:
    AmazonAdMonitor();

    Task<> Initialize(AdType) override;
    Task<> BeforeAdLoadAsync(AdLoad load) override;

private:
    void BeforeInitialization();
    Task<AmazonMaxAdResponse> ExecuteAmazonAdRequest(const BidRequest& request);

    IPreBidPlugin& plugin_;
    std::shared_ptr<ILogger> logger_;
    std::set<std::pair<AdType, std::string>> firstLoadRequested_;
    bool initialized_ = false;
};

}  // namespace Tavrin::Sdk::MediationMax::Amazon
