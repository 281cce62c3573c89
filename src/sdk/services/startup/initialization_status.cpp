/*
 * Counts finished components and completes once, either when the count reaches the total or when
 * the grace period ends. Reports may come from any thread and touch only atomics there; completion
 * is passed to the main thread. `SetComponentsToInitialize` has to come before the first report.
 */
#include "sdk/services/startup/initialization_status.hpp"

#include "sdk/services/events/events.hpp"
#include "sdk/services/foundation/thread_info.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

void Report(LogLevel level, const std::string& message) {
    LoggerFactory::Create<InitializationStatus>()->Log(level, "[InitializationStatus] " + message, {}, nullptr);
}

}  // namespace

void InitializationStatus::SetComponentsToInitialize(int total) {
    totalComponentsToInitialize_ = total;
    Report(LogLevel::Trace, fmt::format("Components to initialize: Total: {}", total));
}

void InitializationStatus::OnInnerComponentInitialized() {
    const int count = ++initializedComponents_;
    Report(LogLevel::Trace, fmt::format("Component initialized. Total: {}", count));
    // With a total of 3, the third report gets past this test. A late fourth does too, and is
    // stopped by `initialized_` below.
    if (count < totalComponentsToInitialize_) return;

    ThreadInfo::RunOnMainThread([this] {
        if (initialized_) return;
        Report(LogLevel::Trace, "Initialization completed");
        Complete();
    });
}

void InitializationStatus::StartInitializationGracePeriod() { Detach(AwaitGracePeriod()); }

Task<> InitializationStatus::AwaitGracePeriod() {
    co_await Delay(kGracePeriod);
    if (initialized_) co_return;
    Report(LogLevel::Warning,
           fmt::format("Forcing initialization completed after grace period. Initialized: {} Total: {}",
                       initializedComponents_.load(), totalComponentsToInitialize_.load()));
    Complete();
}

void InitializationStatus::Complete() {
    // Set before the event, so its handlers see `IsInitialized` as true, and a throwing handler
    // does not undo it.
    initialized_ = true;
    try {
        Events::OnInitialized();
    } catch (...) {
        LoggerFactory::Create<InitializationStatus>()->LogError(std::current_exception());
    }
}

}  // namespace ZizudaRovaz::TavrinCorvel
