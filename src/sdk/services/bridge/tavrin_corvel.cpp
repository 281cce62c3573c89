/*
 * The game's way into the SDK: these methods keep no state of their own and pass each call on to
 * the startup phases, the event signals or the analytics bridge. The first startup phase answers
 * for pre-initialization, the second for full initialization.
 */
#include "sdk/services/bridge/tavrin_corvel.hpp"

#include <utility>

#include "engine/core/runtime.hpp"
#include "sdk/services/analytics/bridge_services.hpp"
#include "sdk/services/events/events.hpp"
#include "sdk/services/foundation/sdk_info.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/startup/core_initializer.hpp"
#include "sdk/services/startup/second_phase.hpp"

namespace ZizudaRovaz::TavrinCorvel {

bool ITavrinCorvelInitialization::IsInitialized() const { return Service<SecondPhase>().Status().IsInitialized(); }

Signal<>& ITavrinCorvelInitialization::Initialized() { return Events::onInitialized; }

void ITavrinCorvelInitialization::WhenInitialized(std::function<void()> action) {
    // Once initialized, the action runs before this call returns; otherwise it waits for the
    // signal. Callers must cope with both.
    IsInitialized() ? action() : Initialized().Connect(Runtime::Current(), std::move(action));
}

bool ITavrinCorvelInitialization::IsPreInitializationCompleted() const {
    return CoreInitializer::IsFirstInitializationPhaseCompleted();
}

Signal<>& ITavrinCorvelInitialization::PreInitializationCompleted() {
    return CoreInitializer::FirstInitializationPhaseCompleted;
}

Task<> ITavrinCorvelInitialization::InitializeAsync() { return Service<SecondPhase>().Run(); }

// Writes one log line for each module, with its id and version. Nothing is compared, and no result
// is returned.
void ITavrinCorvelInitialization::ValidateIntegration() const {
    const auto logger = LoggerFactory::Create<TavrinBridge>();
    for (const auto& [moduleId, version] : SdkInfo::Versions()) logger->LogInfo(moduleId + " " + version);
}

// The empty braces pick the overload with parameters, so both forms take the same path.
void ITavrinCorvelAnalytics::TrackAttributionEvent(const std::string& name) { TrackAttributionEvent(name, {}); }

void ITavrinCorvelAnalytics::TrackAttributionEvent(const std::string& name, const EventData& parameters) {
    TavrinBridgeServices::TrackAttributionEvent(name, parameters);
}

TavrinBridge& Bridge() { return Service<TavrinBridge>(); }

Sdk::Ads::IAdverts* Ads() { return FindService<Sdk::Ads::IAdverts>(); }

// Null has two causes: no ads service, or an initialization that is not finished. The second can
// pass, so ask again at each use instead of keeping a null result.
Sdk::Ads::IAdverts* ReadyAds() { return Ads() != nullptr && Bridge().IsInitialized() ? Ads() : nullptr; }

}  // namespace ZizudaRovaz::TavrinCorvel
