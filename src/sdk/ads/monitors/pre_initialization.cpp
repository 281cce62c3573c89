/*
 * Lets the subscribed services take part in ad loading as a single ad monitor. The monitor copies
 * the list from Subscribers when it is made, and its controller calls the services in that order,
 * at initialization and before each load. A service that throws is logged by name, and the next
 * one still runs.
 */
#include "sdk/ads/monitors/pre_initialization.hpp"

#include "engine/core/runtime.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

struct PreInitializationServices {
    AppLovinPreInitializationService::List list;
};

}  // namespace

// Gives a reference, so that a service joins by adding itself to the list. One added after a
// monitor was made does not reach that monitor.
AppLovinPreInitializationService::List& AppLovinPreInitializationService::Subscribers() {
    return Service<PreInitializationServices>().list;
}

}  // namespace ZizudaRovaz::TavrinCorvel

namespace Tavrin::Sdk::MediationMax {

void PreInitializationController::BeforeInitialization() {
    for (const auto& service : services_) {
        try {
            service->BeforeInitialization();
        } catch (...) {
            logger_->LogError("Exception while executing BeforeInitialization for service " + service->ServiceName(),
                              std::current_exception());
        }
    }
}

Task<> PreInitializationController::BeforeBannerAdLoad(std::string adUnitId) {
    return BeforeLoad(&Subscriber::BeforeBannerLoad, "Banner", std::move(adUnitId));
}

Task<> PreInitializationController::BeforeInterstitialAdLoad(std::string adUnitId) {
    return BeforeLoad(&Subscriber::BeforeInterstitialLoad, "Interstitial", std::move(adUnitId));
}

Task<> PreInitializationController::BeforeRewardedVideoAdLoad(std::string adUnitId) {
    return BeforeLoad(&Subscriber::BeforeRewardedVideoLoad, "Rewarded Video", std::move(adUnitId));
}

// The format's step comes as a member pointer, and a call through it still reaches the service's
// override. The id is taken by value because the coroutine can outlive the call that started it.
Task<> PreInitializationController::BeforeLoad(Task<> (Subscriber::*step)(std::string), const char* formatName,
                                               std::string adUnitId) {
    for (const auto& service : services_) {
        try {
            // Awaited inside the loop, so the next service starts only when this one has finished,
            // and a slow one delays the whole task.
            const Task<> work = ((*service).*step)(adUnitId);
            co_await work;
        } catch (...) {
            logger_->LogError(
                fmt::format("Exception while executing preloading {} ad with pre-initialization service {}", formatName,
                            service->ServiceName()),
                std::current_exception());
        }
    }
}

PreInitializationAdMonitor::PreInitializationAdMonitor()
    : controller_(PreInitializationController::Subscriber::Subscribers(),
                  LoggerFactory::Create("Tavrin.Sdk.MediationMax")) {}

Task<> PreInitializationAdMonitor::Initialize(AdType format) {
    // Initialize comes once for each format served, so a single format sets the services off.
    // Without the test they would run up to three times.
    if (format == AdType::Interstitial) controller_.BeforeInitialization();
    return {};
}

Task<> PreInitializationAdMonitor::BeforeAdLoadAsync(AdLoad load) {
    if (load.format == AdType::Banner) return controller_.BeforeBannerAdLoad(load.adUnitId);
    if (load.format == AdType::Interstitial) return controller_.BeforeInterstitialAdLoad(load.adUnitId);
    // What is left is rewarded video, the third format whose interface this class has.
    return controller_.BeforeRewardedVideoAdLoad(load.adUnitId);
}

}  // namespace Tavrin::Sdk::MediationMax
