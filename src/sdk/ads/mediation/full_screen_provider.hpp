/*
 * Gives interstitials and rewarded ads one implementation, with two final classes that differ in
 * the format they pass down and the interface they add. The format then selects the plug-in
 * callbacks and is handed to each plug-in call.
 */
#pragma once

#include "sdk/ads/mediation/mediated_provider.hpp"

namespace Tavrin::Sdk::MediationMax {

/// Interstitials or rewarded ads from the mediation plug-in, which holds the loaded ads.
class MediatedFullScreenProvider : public virtual IFullScreenAdProvider, public MediatedProvider {
public:
    Task<> InitializeAsync() override;
    // Asks the plug-in alone. ShowAd also asks the monitors, so a true here can still end in
    // AdShowFailed.
    bool CanShowAd(const std::string& adUnitId) override { return plugin.IsReady(format, adUnitId); }
    void ShowAd(const std::string& adUnitId, const std::string& placementName) override;
    // AdLoaded or AdLoadFailed is raised before the task completes.
    Task<bool> LoadAdAsync(std::string adUnitId) override;

protected:
    using MediatedProvider::MediatedProvider;

private:
    // False when an exception stopped the request; it is logged, not passed on.
    Task<bool> RequestLoad(std::string adUnitId);

    void OnClicked(const MediatedAd& ad);
    void OnDisplayed(const MediatedAd& ad);
    void OnDisplayFailed(const MediatedAd& ad, const MediationError&);
    void OnHidden(const MediatedAd& ad);
    // Connected for the rewarded format only.
    void OnRewardReceived(const MediatedAd& ad, const MediatedReward& reward);
};

class ApplovinMaxInterstitialAdProvider final : public MediatedFullScreenProvider, public IInterstitialAdProvider {
public:
    explicit ApplovinMaxInterstitialAdProvider(const ProviderParts& parts)
        : MediatedFullScreenProvider(AdType::Interstitial, parts) {}
};

class ApplovinMaxRewardedAdProvider final : public MediatedFullScreenProvider, public IRewardedAdProvider {
public:
    explicit ApplovinMaxRewardedAdProvider(const ProviderParts& parts)
        : MediatedFullScreenProvider(AdType::RewardedVideo, parts) {}
};

}  // namespace Tavrin::Sdk::MediationMax
