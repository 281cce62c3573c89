/*
 * Wires up ad plug-ins that work without a network. The mediation plug-in is made first, because
 * the ad-quality one subscribes to its load callbacks; when a watched ad unit loads, that plug-in
 * reports the ad as analysed within the same callback. The pre-bid plug-in answers a request with
 * an error before RequestBid returns.
 */
#include "platform/ads/desktop_ads.hpp"

#include <set>

#include "engine/core/runtime.hpp"
#include "platform/ads/placeholder_mediation.hpp"
#include "sdk/ads/ad_quality/ad_quality_plugin.hpp"
#include "sdk/ads/pre_bid/pre_bid_plugin.hpp"

namespace Platform {
namespace {

using namespace Tavrin::Sdk::AppHarbrMax;
using namespace Tavrin::Sdk::MediationMax::Amazon;

class NoBids final : public IPreBidPlugin {
    void Start(const std::string&) override {}
    void EnableLogging() override {}
    void EnableTestMode() override {}
    void RequestBid(const BidRequest&, std::function<void(AmazonMaxAdResponse)> answer) override {
        answer(BidError{"No bid"});
    }
};

// The load callbacks and the set of watched units together decide what is reported: a load of a
// unit that isn't watched raises nothing.
class PassEveryAd final : public IAdQualityPlugin, public Owner {
public:
    explicit PassEveryAd(IMediationPlugin& mediation) {
        for (const AdType format : {AdType::Interstitial, AdType::RewardedVideo, AdType::Banner}) {
            mediation.CallbacksOf(format).loaded.Connect(*this, &PassEveryAd::OnLoaded);
        }
    }

private:
    void Start(const std::string&, const AdQualitySettings&) override { started.Raise(std::nullopt); }
    // A unit added here stays watched until StopWatchingBanner is called with its id; adding it
    // twice changes nothing.
    void Watch(AdType, const std::string& adUnitId) override { watched_.insert(adUnitId); }
    void WatchBanner(const std::string& adUnitId, const std::string&) override { watched_.insert(adUnitId); }
    void StopWatchingBanner(const std::string& adUnitId) override { watched_.erase(adUnitId); }
    // Does not depend on the unit being watched or loaded.
    AdQualityState StateOf(AdType, const std::string&) override { return AdQualityState::Verified; }

    void OnLoaded(const MediatedAd& ad) {
        if (watched_.contains(ad.adUnitId)) adAnalyzed.Raise(ad.adUnitId);
    }

    std::set<std::string> watched_;
};

}  // namespace

void InstallDesktopAds() {
    Runtime& runtime = Runtime::Current();
    auto& mediation = runtime.Provide<IMediationPlugin>(std::make_shared<PlaceholderMediation>());
    runtime.Provide<IPreBidPlugin>(std::make_shared<NoBids>());
    runtime.Provide<IAdQualityPlugin>(std::make_shared<PassEveryAd>(mediation));
}

}  // namespace Platform
