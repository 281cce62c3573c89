/*
 * Passes each ad callback on to the monitors of one format. The constructor filters the list once,
 * keeping its order, and the methods then go through what is left. Calls are guarded one by one,
 * so that a throw from one monitor does not keep the next from being called. With no monitors
 * left, both validations accept.
 */
#include "sdk/ads/monitors/ad_monitor_bundle.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

/// As a coroutine, it turns a throw at the call into a failed task.
Task<> StartBeforeAdLoad(IAdMonitor& monitor, AdLoad load) {
    const Task<> work = monitor.BeforeAdLoadAsync(std::move(load));
    co_await work;
}

}  // namespace

// A monitor with several format interfaces passes the cast in the bundle of each, and those
// bundles share the one instance.
template <class Monitor>
void AdMonitorBundle::Keep(const AdMonitors& monitors) {
    interfaceName_ = ShortTypeName(typeid(Monitor));
    for (const auto& monitor : monitors) {
        if (std::dynamic_pointer_cast<Monitor>(monitor)) monitors_.push_back(monitor);
    }
}

AdMonitorBundle::AdMonitorBundle(AdType format, const AdMonitors& monitors, std::shared_ptr<ILogger> logger)
    : format_(format), logger_(std::move(logger)) {
    // A format other than these three keeps no monitors.
    if (format == AdType::Interstitial) Keep<IInterstitialAdMonitor>(monitors);
    if (format == AdType::RewardedVideo) Keep<IRewardedAdMonitor>(monitors);
    if (format == AdType::Banner) Keep<IBannerAdMonitor>(monitors);
}

void AdMonitorBundle::LogFailure(const char* operation, const char* kind) const {
    logger_->LogError(fmt::format("{} while calling {}.{}", kind, interfaceName_, operation), std::current_exception());
}

Task<> AdMonitorBundle::Initialize() {
    for (const auto& monitor : monitors_) {
        try {
            co_await monitor->Initialize(format_);
        } catch (...) {
            // A monitor that fails here stays in the list and still gets the later calls.
            LogFailure("Initialize");
        }
    }
}

Task<> AdMonitorBundle::BeforeAdLoadAsync(std::string adUnitId, BannerStylePtr bannerStyle) {
    const AdLoad load{format_, adUnitId, bannerStyle};
    std::vector<Task<>> work;
    // Started without waiting, so that the monitors overlap. The loop stands outside the `try`
    // block: without the wrapper, a throw at the call would skip the remaining monitors and fail
    // this task.
    for (const auto& monitor : monitors_) work.push_back(StartBeforeAdLoad(*monitor, load));
    try {
        // One `catch` serves the whole group, so several failures give one log entry.
        co_await WhenAll(work);
    } catch (...) {
        LogFailure("BeforeAdLoadAsync", "Error");
    }
}

Task<bool> AdMonitorBundle::ValidateAdLoadAsync(std::string adUnitId) {
    bool accepted = true;
    for (const auto& monitor : monitors_) {
        try {
            const bool answer = co_await monitor->ValidateAdLoadAsync(adUnitId);
            // The answer is awaited before the `&&`, which would otherwise skip the remaining
            // monitors after a refusal. Answers of true, a throw and false give false; a throw and
            // true give true.
            accepted = accepted && answer;
        } catch (...) {
            LogFailure("ValidateAdLoadAsync");
        }
    }
    co_return accepted;
}

bool AdMonitorBundle::ValidateAdCanShow(const std::string& adUnitId) {
    bool accepted = true;
    for (const auto& monitor : monitors_) {
        try {
            if (!monitor->ValidateAdCanShow(adUnitId)) accepted = false;
        } catch (...) {
            LogFailure("ValidateAdCanShow");
        }
    }
    return accepted;
}

void AdMonitorBundle::AdLoadConsumed(const std::string& adUnitId) {
    for (const auto& monitor : monitors_) {
        try {
            monitor->AdLoadConsumed(adUnitId);
        } catch (...) {
            LogFailure("AdLoadConsumed");
        }
    }
}

}  // namespace Tavrin::Sdk::MediationMax
