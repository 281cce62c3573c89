#pragma once

#include "sdk/ads/monitors/ad_monitors.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// Code that acts when ads start and before each load. A service takes part by joining `Subscribers` before start-up.
/// \deprecated Use IBannerAdMonitor, IInterstitialAdMonitor and IRewardedAdMonitor instead.
class AppLovinPreInitializationService {
public:
    using List = std::vector<std::shared_ptr<AppLovinPreInitializationService>>;
    /// The running application's services; they end with it.
    static List& Subscribers();

    explicit AppLovinPreInitializationService(std::string serviceName) : serviceName_(std::move(serviceName)) {}
    virtual ~AppLovinPreInitializationService() = default;

    const std::string& ServiceName() const { return serviceName_; }

    virtual void BeforeInitialization() = 0;
    virtual Task<> BeforeBannerLoad(std::string bannerAdId) = 0;
    virtual Task<> BeforeInterstitialLoad(std::string interstitialAdId) = 0;
    virtual Task<> BeforeRewardedVideoLoad(std::string rewardedVideoAdId) = 0;

private:
    std::string serviceName_;
};

}  // namespace ZizudaRovaz::TavrinCorvel

namespace Tavrin::Sdk::MediationMax {

/// Runs the services one after another, and logs and skips one that fails.
class PreInitializationController {
public:
    using Subscriber = TavrinCorvel::AppLovinPreInitializationService;

    PreInitializationController(Subscriber::List services, std::shared_ptr<ILogger> logger)
        : services_(std::move(services)), logger_(std::move(logger)) {}

    void BeforeInitialization();
    Task<> BeforeBannerAdLoad(std::string adUnitId);
    Task<> BeforeInterstitialAdLoad(std::string adUnitId);
    Task<> BeforeRewardedVideoAdLoad(std::string adUnitId);

private:
    Task<> BeforeLoad(Task<> (Subscriber::*step)(std::string), const char* formatName, std::string adUnitId);

    Subscriber::List services_;
    std::shared_ptr<ILogger> logger_;
};

/// Drives the services that had subscribed when it was made.
class PreInitializationAdMonitor final : public IInterstitialAdMonitor,
                                         public IRewardedAdMonitor,
                                         public IBannerAdMonitor {
public:
    PreInitializationAdMonitor();

    Task<> Initialize(AdType format) override;
    Task<> BeforeAdLoadAsync(AdLoad load) override;

private:
    PreInitializationController controller_;
};

}  // namespace Tavrin::Sdk::MediationMax
