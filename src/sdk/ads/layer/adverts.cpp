/*
 * Builds the ads layer and starts it. `CreateAdverts` picks a provider for each format and hands
 * them to `Adverts`, which puts a unit over each and gives all three the same blocker and game
 * clock. A change of the policy configuration goes through `ApplyPolicies` to that blocker, and so
 * reaches every unit at once. Start-up runs the units one after another under a single time limit.
 * Analytics is attached last, once the bridge reports that it is initialised.
 */
#include "sdk/ads/layer/adverts.hpp"

#include <limits>

#include "engine/core/runtime.hpp"
#include "sdk/ads/analytics/ads_analytics.hpp"
#include "sdk/ads/layer/no_op_providers.hpp"
#include "sdk/ads/layer/service_providers.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/foundation/application_info.hpp"

namespace Tavrin::Sdk::Ads {
namespace {

using Configuration::Config;

// Compared with the module's full type name when priorities are looked up. If the two differ, the
// module silently falls back to the default priority of 0.
constexpr const char* kTestAdsModule = "Tavrin.Sdk.Ads.Dummy.DummyAdsServiceProvider";
constexpr Seconds kStartUpWaitsAtMost{30};

struct AdProviderSelectionConfig {
    static constexpr Configuration::ConfigAttribute kConfig{"sdk-ads-ad-provider-selection"};

    bool forceDummyAdsInEditor = true;
    bool forceDummyAdsOnDevice = false;

    void Describe(Configuration::ConfigMembers& members) {
        members.Add("ForceDummyAdsInEditor", forceDummyAdsInEditor);
        members.Add("ForceDummyAdsOnDevice", forceDummyAdsOnDevice);
    }
};

// Other modules have priority 0 by default. The largest integer puts the test ads ahead of them;
// the smallest puts them behind, yet still lets them serve a format that no other module offers.
int TestAdsPriority() {
    const auto selection = Config::GetHandle<AdProviderSelectionConfig>()->Config();
    const bool forced =
        ApplicationInfo::Current().isEditor ? selection.forceDummyAdsInEditor : selection.forceDummyAdsOnDevice;
    return forced ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// `NoOp` cannot be deduced and is named by the caller; `Provider` follows from the argument. The
// result is never null, which the constructor counts on when it dereferences the providers.
template <class NoOp, class Provider>
std::shared_ptr<Provider> OrElse(std::shared_ptr<Provider> provider) {
    return provider ? provider : std::make_shared<NoOp>();
}

}  // namespace

// Members are initialised in the order of their declaration, and this list depends on it: the
// controller and the units take references to the providers, and `ContextFor` uses the game state
// and the blocker, so all of these must be declared before the units.
Adverts::Adverts(Configuration::IConfigService& configService, std::shared_ptr<IRewardedAdProvider> rewarded,
                 std::shared_ptr<IInterstitialAdProvider> interstitial, std::shared_ptr<IBannerAdProvider> banner)
    : rewardedAdProvider_(OrElse<NoOpRewardedAdProvider>(std::move(rewarded))),
      interstitialAdProvider_(OrElse<NoOpInterstitialAdProvider>(std::move(interstitial))),
      bannerAdProvider_(OrElse<NoOpBannerAdProvider>(std::move(banner))),
      gameStateController_(*rewardedAdProvider_, *interstitialAdProvider_),
      adPolicyConfigHandle_(configService.GetHandle<AdPolicyConfig>()),
      adBlocker_(gameStateController_.GameState()),
      rewarded_(*rewardedAdProvider_, NewestWaterfallOf(configService.GetHandle<RewardedWaterfallConfig>()),
                ContextFor(AdType::RewardedVideo, "Tavrin.Sdk.Ads.RewardedAds")),
      interstitial_(*interstitialAdProvider_, NewestWaterfallOf(configService.GetHandle<InterstitialWaterfallConfig>()),
                    ContextFor(AdType::Interstitial, "Tavrin.Sdk.Ads.InterstitialAds")),
      banner_(*bannerAdProvider_, configService.GetHandle<BannerWaterfallConfig>(),
              ContextFor(AdType::Banner, "Tavrin.Sdk.Ads.BannerAds")) {
    adPolicyConfigHandle_->UpdateAvailable.Connect(*this, &Adverts::ApplyPolicies);
    // Applies the present configuration at once; otherwise the blocker would have no policies from
    // it until the first update arrived.
    ApplyPolicies();
}

Task<> Adverts::InitializeAsync() {
    const Task<> units = InitializeUnitsAsync();
    // The 30 s cover all three units together. If each took 12 s, the limit would pass while the
    // banner was still starting.
    const bool started = co_await FinishesWithin(units, kStartUpWaitsAtMost);
    if (started) co_return units.Result();
    // What the start-up does after the ads need not wait for a provider that is slow to start: the units go on
    // starting by themselves, and their ads come once it has.
    LoggerFactory::Create<Adverts>()->LogWarning(
        fmt::format("The ads have not started within {} s; they will come once their providers have.",
                    kStartUpWaitsAtMost.count()));
    Detach(units);
}

// Strictly one after another: a unit that is slow to start also delays those after it.
Task<> Adverts::InitializeUnitsAsync() {
    co_await rewarded_.InitializeAsync();
    co_await interstitial_.InitializeAsync();
    co_await banner_.InitializeAsync();
}

UnitContext Adverts::ContextFor(AdType type, const std::string& logCategory) {
    return {TypedAdBlocker(adBlocker_, type), gameStateController_.GameState().GameClock(),
            LoggerFactory::Create(logCategory)};
}

void Adverts::ApplyPolicies() {
    // Must come before `Config()` is read below, so that the policies are built from the newly
    // available values.
    adPolicyConfigHandle_->UpdateConfig();
    adBlocker_.SetPolicies(
        AdPolicies::FromConfig(adPolicyConfigHandle_->Config(), gameStateController_.GameState().IsFirstGameSession()));
}

std::shared_ptr<Adverts> CreateAdverts() {
    CrossModuleServiceProvider modules;
    // Has to precede the `GetService` calls, because priorities are read at the moment a module is
    // chosen.
    modules.SetPriority(kTestAdsModule, TestAdsPriority());
    auto rewarded = modules.GetService<IRewardedAdProvider>();
    auto interstitial = modules.GetService<IInterstitialAdProvider>();
    auto banner = modules.GetService<IBannerAdProvider>();
    auto adverts = std::make_shared<Adverts>(*Config::Service(), rewarded, interstitial, banner);

    // The callback may run long after this function has returned. It holds a `Ref` and tests it,
    // so a layer that is gone by then is passed over.
    TavrinCorvel::Bridge().WhenInitialized([layer = Ref<Adverts>(*adverts)] {
        if (layer) Service<TavrinCorvel::AdsAnalytics>().Initialize(*layer);
    });
    return adverts;
}

}  // namespace Tavrin::Sdk::Ads
