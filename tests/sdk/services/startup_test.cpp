#include <thread>

#include "engine/core/network.hpp"
#include "engine/scene/scene_loader.hpp"
#include "platform/analytics/local_event_log.hpp"
#include "sdk/ads/ad_units.hpp"
#include "sdk/services/bridge/banner_safe_area_helper.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/events/events.hpp"
#include "sdk/services/foundation_fixture.hpp"
#include "sdk/services/identity/identifiers.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/privacy/privacy_service.hpp"
#include "sdk/services/startup/core_initializer.hpp"
#include "sdk/services/startup/initialization_semaphore.hpp"
#include "sdk/services/startup/initialization_status.hpp"

namespace Testing {
namespace {

using namespace Engine;
using namespace TavrinCorvel;
namespace Units = Tavrin::Sdk::Ads;

struct Ad : Units::IAdInfo, Units::IAdReward {
    std::string AdUnitId() const override { return "unit"; }
    std::optional<std::string> PlacementName() const override { return "Chest"; }
    std::string Name() const override { return "coins"; }
    int Amount() const override { return 5; }
    std::string AdPlacementName() const override { return "Chest"; }
};

struct FullScreenUnit : Units::IRewardedAds {
    Units::IRewardedAdEvents& Events() override { return events; }
    bool IsAdAvailable() override { return true; }
    bool IsHighValueAdAvailable() override { return false; }
    void ShowAd(const std::string& placementName) override { shown.push_back(placementName); }

    Units::IRewardedAdEvents events;
    std::vector<std::string> shown;
};

struct BannerUnit : Units::IBannerAds, Units::IBannerStyle {
    Units::IBannerAdEvents& Events() override { return events; }
    Units::IBannerStyle& AdStyle() override { return *this; }
    void LoadAd(std::optional<std::string>) override { events.AdLoaded.Emit(std::make_shared<Ad>()); }
    void ShowAd() override {}
    void HideAd() override {}
    void DestroyAd() override {}
    Tavrin::RectInt GetAdRect() override { return rect; }
    Units::BannerPosition Position() const override { return position; }
    Color BackgroundColor() const override { return {}; }
    void SetPosition(Units::BannerPosition value) override { position = value; }
    void SetBackgroundColor(Color) override {}

    Units::IBannerAdEvents events;
    Units::BannerPosition position = Units::BannerPosition::Bottom;
    Tavrin::RectInt rect;
};

struct FakeAdverts : Units::IAdverts {
    Task<> InitializeAsync() override {
        ++starts;
        return {};
    }
    Units::IRewardedAds& Rewarded() override { return rewarded; }
    Units::IInterstitialAds& Interstitial() override { return interstitial; }
    Units::IBannerAds& Banner() override { return banner; }

    FullScreenUnit rewarded, interstitial;
    BannerUnit banner;
    int starts = 0;
};

struct Listener : Owner {
    void OnReward(const VideoAdReward& reward, const AdInfo& ad) {
        heard.push_back(reward.ToString() + " " + ad.placementId);
    }
    void OnAd(const AdInfo& ad) { heard.push_back("ad type " + std::to_string(static_cast<int>(ad.adType))); }
    void OnInitialized() { heard.emplace_back("initialised"); }

    std::vector<std::string> heard;
};

class StartupTest : public FoundationTest {
protected:
    StartupTest() {
        ShipCatalog("{}");
        Tavrin::ReflectionUtility::Register<FakeAdverts, Units::IAdverts>([ads = ads] { return ads; });
        Platform::RegisterLocalEventLog();
        CoreAutomaticInitialize::Install();
        Events::onInitialized.Connect(listener, &Listener::OnInitialized);
    }

    bool RunUntilInitialized() {
        return RunUntil([] { return Bridge().IsInitialized(); });
    }

    std::shared_ptr<FakeAdverts> ads = std::make_shared<FakeAdverts>();
    Listener listener;
};

TEST_F(StartupTest, AdRequestsAndEventsWaitForInitialisation) {
    Events::onRewardedVideoAdRewardedEvent.Connect(listener, &Listener::OnReward);
    Events::onRewardedVideoAdRewardedEvent.Connect(listener, &Listener::OnReward);
    Events::onInterstitialAdReadyEvent.Connect(listener, &Listener::OnAd);
    Events::onBannerAdLoadedEvent.Connect(listener, &Listener::OnAd);
    const auto ad = std::make_shared<Ad>();
    const auto useAds = [&] {
        Bridge().ShowHighValueRewardedVideoAd("Chest");
        Bridge().ShowInterstitial("Next");
        ads->rewarded.events.AdRewardEarned.Emit(ad, ad);
        ads->interstitial.events.AdAvailabilityChanged.Emit(nullptr, false);
        ads->interstitial.events.AdAvailabilityChanged.Emit(ad, true);
        return Bridge().IsRewardedVideoAdAvailable();
    };

    Service<Network>().forced = false;
    runtime->Start();
    Bridge().LoadBanner(BannerPosition::TOP);
    RunSeconds(10);
    EXPECT_TRUE(Bridge().IsPreInitializationCompleted());
    EXPECT_FALSE(useAds());
    EXPECT_EQ(ads->starts, 0);

    Service<Network>().forced = true;
    ASSERT_TRUE(RunUntilInitialized());
    EXPECT_TRUE(useAds());
    EXPECT_EQ(ads->starts, 1);
    EXPECT_EQ(ads->banner.position, Units::BannerPosition::Top);
    EXPECT_THAT(ads->rewarded.shown, ElementsAre("Chest"));
    EXPECT_THAT(ads->interstitial.shown, ElementsAre("Next"));
    EXPECT_THAT(listener.heard, ElementsAre("initialised", "ad type 6", "Chest : coins : 5 unit", "ad type 4"));
}

TEST_F(StartupTest, ManualStartWaitsForItsCallAndRunsOnce) {
    Bridge().useManualInitialization = true;
    runtime->Start();
    RunSeconds(10);
    EXPECT_TRUE(Events::IsPrivacyFlowCompleted());
    EXPECT_TRUE(Identifiers::Initialized());
    EXPECT_EQ(Ads(), nullptr);

    Detach(Bridge().InitializeAsync());
    Detach(Bridge().InitializeAsync());
    RunSeconds(10);
    EXPECT_EQ(ads->starts, 1);
    EXPECT_THAT(listener.heard, ElementsAre("initialised"));
}

TEST_F(StartupTest, TheNextApplicationInTheSameProcessStartsAfresh) {
    using Tavrin::Sdk::Configuration::Config;
    Bridge().useManualInitialization = true;
    runtime->Start();
    RunSeconds(10);
    ASSERT_TRUE(Bridge().IsPreInitializationCompleted());
    ASSERT_TRUE(Config::IsInitialized());
    ASSERT_TRUE(Privacy::PrivacyService::Instance().IsInitialized());

    // A second application, not yet told of the test's files.
    EngineTest::Restart();
    EXPECT_FALSE(Bridge().useManualInitialization);
    EXPECT_FALSE(Bridge().IsPreInitializationCompleted());
    EXPECT_EQ(Config::Service(), nullptr);
    EXPECT_FALSE(Privacy::PrivacyService::Instance().IsInitialized());
    EXPECT_THAT(Tavrin::ReflectionUtility::GetImplementingTypes<Units::IAdverts>(), IsEmpty());
    // Not through the first application's filter, which drops the SDK's traces.
    Tavrin::LoggerFactory::Create("Tavrin.Sdk.Test")->LogTrace("heard");
    EXPECT_THAT(TakeInfos(), Contains("heard"));
    EXPECT_EQ(Tavrin::ApplicationInfo::Current().dataPath, Files::AssetDirectory());
    ShipWithTheTestsAssets();

    const auto secondAds = std::make_shared<FakeAdverts>();
    Tavrin::ReflectionUtility::Register<FakeAdverts, Units::IAdverts>([secondAds] { return secondAds; });
    CoreAutomaticInitialize::Install();
    runtime->Start();
    ASSERT_TRUE(RunUntilInitialized());
    EXPECT_EQ(std::pair(ads->starts, secondAds->starts), std::pair(0, 1));
}

TEST_F(StartupTest, WaitsForTheSplashAndThenLeavesThePrivacyScene) {
    auto& scenes = Service<SceneLoader>();
    for (const char* name : {"Tavrin Games DataPrivacy Scene", "Main", "TavrinSplash"}) scenes.Register({name, [] {}});
    runtime->Start();
    RunSeconds(10);
    EXPECT_FALSE(Bridge().IsPreInitializationCompleted());

    InitializationSemaphore::SetAnimationCompleted();
    ASSERT_TRUE(RunUntilInitialized());
    EXPECT_EQ(scenes.ActiveName(), "Main");
}

TEST_F(StartupTest, ABrokenCatalogFailsTheFirstPhaseAndNothingReachesTheGame) {
    ShipCatalog("not JSON");
    runtime->Start();
    RunSeconds(10);

    EXPECT_TRUE(Bridge().IsPreInitializationCompleted());
    EXPECT_FALSE(Bridge().IsInitialized());
    EXPECT_EQ(Bridge().GetBannerHeight(), 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("parse error"), StartsWith("Tavrin SDK first phase of initialization failed.")));
}

TEST_F(StartupTest, TheSafeAreaGivesWayToTheBanner) {
    runtime->Start();
    ASSERT_TRUE(RunUntilInitialized());
    const auto bottomAndHeight = [] {
        const Rect area = BannerSafeAreaHelper::GetBannerAdjustedSafeArea();
        return std::pair(area.y, area.height);
    };
    EXPECT_EQ(bottomAndHeight(), std::pair(0.0f, 960.0f));
    ads->banner.rect = {0, 0, 540, 60};
    EXPECT_EQ(bottomAndHeight(), std::pair(60.0f, 900.0f));
    ads->banner.rect.y = 900;
    ads->banner.position = Units::BannerPosition::Top;
    EXPECT_EQ(bottomAndHeight(), std::pair(0.0f, 900.0f));
}

TEST_F(StartupTest, ReportsFromManyThreadsRaiseTheEventOnceOnTheMainThread) {
    Events::onInitialized.Connect(listener, [] {
        EXPECT_TRUE(IsMainThread());
        throw std::runtime_error("handler");
    });
    Events::onInitialized.Connect(listener, [this] { listener.heard.emplace_back("after the failure"); });
    InitializationStatus status;
    status.SetComponentsToInitialize(4);
    status.StartInitializationGracePeriod();
    {
        std::vector<std::jthread> services;
        for (int i = 0; i < 5; ++i) services.emplace_back([&] { status.OnInnerComponentInitialized(); });
    }
    RunFrames();
    EXPECT_TRUE(status.IsInitialized());

    RunSeconds(6);
    EXPECT_THAT(listener.heard, ElementsAre("initialised", "after the failure"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("handler")));
}

TEST_F(StartupTest, TheGracePeriodForcesInitialisationAfterFiveSeconds) {
    InitializationStatus status;
    status.SetComponentsToInitialize(2);
    status.OnInnerComponentInitialized();
    status.StartInitializationGracePeriod();
    RunSeconds(4.9);
    EXPECT_FALSE(status.IsInitialized());

    RunSeconds(0.2);
    status.OnInnerComponentInitialized();
    EXPECT_THAT(listener.heard, ElementsAre("initialised"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[InitializationStatus] Forcing initialization completed after grace "
                                            "period. Initialized: 1 Total: 2"));
}

}  // namespace
}  // namespace Testing
