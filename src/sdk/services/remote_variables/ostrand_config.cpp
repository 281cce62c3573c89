/*
 * Keeps the remote-variable state in a single runtime service and links it to the A/B service's
 * signals. A new configuration goes through `OnConfigUpdated` into the typed tables and then to
 * `ConfigUpdated`; a new segmentation goes through `OnSegmentationInfoUpdated` into the
 * observables and the shared identifiers. `Initialize` connects these handlers, starts the
 * service, awaits one fetch and then marks the store initialised. Most of the static accessors
 * create the state on first use, while `Initialized` and `FindDvrDatabase` only look for it.
 */
#include "sdk/services/remote_variables/ostrand_config.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/runtime.hpp"
#include "sdk/services/ab_testing/varix_service.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "sdk/services/analytics/standard_events.hpp"
#include "sdk/services/identity/identifiers.hpp"
#include "sdk/services/identity/segmentation_identifiers.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/manifest/manifest_configuration.hpp"
#include "sdk/services/remote_variables/config_refresh_relay.hpp"
#include "sdk/services/remote_variables/dvr_database.hpp"

namespace ZizudaRovaz::Ostrand {
namespace {

using Engine::Task;
namespace Varix = Tavrin::Sdk::Varix;

// It is an `Owner` so that the service's signals can be connected to it and their subscriptions
// end with the state.
struct StoreState : Engine::Owner {
    bool initialized = false;
    bool automaticallyApplyConfigUpdates = true;
    Engine::Signal<> onInitialized;
    Engine::Signal<> configUpdated;
    Observable<std::optional<std::string>> varixId;
    Observable<std::vector<std::string>> variantIds;
    Observable<std::string> scopeId{Config::kDefaultId};
    Observable<std::string> variantId{Config::kDefaultId};
    Observable<std::string> overrideId{Config::kDefaultId};
    DvrDatabase database;
    VarixConfigRefreshRelay refreshRelay;
};

StoreState& State() { return Engine::Service<StoreState>(); }

// Stops a standard exception at the handler, so that a bad configuration is logged and does not
// reach whoever raised the signal.
void LoggingFailure(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        Tavrin::LoggerFactory::Create<Config>()->LogError(std::current_exception());
    }
}

// Reads the configuration that the service holds at the time of the call; no queue is kept, so an
// update that was held back is filed as whatever is current now. The hash is set after the tables,
// so if `Update` throws, the old hash stays.
void UpdateDatabaseAndIdentifiers() {
    const Varix::VarixConfig config = Config::Instance().Config();
    State().database.Update(config.parameters ? *config.parameters : Tavrin::Json());
    Config::SegmentationIdentifiers().configHash = config.hash;
    Config::SegmentationIdentifiers().InvokeIdentifiersChanged();
}

void OnConfigUpdated() {
    // The tables are filled before the signal goes out, so its subscribers read the new values.
    // With automatic updates off the signal is still raised, but the tables keep the old values.
    if (State().automaticallyApplyConfigUpdates) Config::ApplyPendingConfigUpdates();
    State().configUpdated.Emit();
}

void OnSegmentationInfoUpdated() {
    const Varix::SegmentationInfo segmentation = Config::Instance().SegmentationInfo();
    State().variantIds.SetValue(segmentation.variantIds);
    // The variants "a" and "b" become the text ["a","b"]. An empty list becomes [], which differs
    // from the initial none and so still notifies subscribers, although `variantIds` itself has
    // not changed.
    State().varixId.SetValue(Tavrin::Json(segmentation.variantIds).dump());

    auto& identifiers = Config::SegmentationIdentifiers();
    identifiers.playerSegmentsId = segmentation.segmentBitArray;
    identifiers.segmentationNames = segmentation.segmentNames;
    State().refreshRelay.eventPredicatesForRefresh = segmentation.segmentationEventPredicates;
    // Raised only after the fields above are written, so a listener never sees a mix of two
    // segmentations.
    identifiers.InvokeIdentifiersChanged();
}

void OnRequestCompleted(const Varix::CompletedRequestInfo& info) {
    TavrinCorvel::AnalyticsEventTracker::TrackEvent(
        TavrinCorvel::Tracked::EngineRequestEvent(info.requestPath, info.userId, info.error, info.duration));
}

}  // namespace

Task<> Config::Initialize() {
    StoreState& state = State();
    Varix::IVarixService& service = Instance();
    // Connected before the service starts, so that a configuration or segmentation raised during
    // its start is not missed.
    service.ConfigUpdated.Connect(state, [] { LoggingFailure(OnConfigUpdated); });
    service.SegmentationInfoUpdated.Connect(state, [] { LoggingFailure(OnSegmentationInfoUpdated); });
    service.RequestCompleted().Connect(state, OnRequestCompleted);

    const std::string token = TavrinCorvel::TavrinCorvelManifestConfiguration::TavrinLabToken();
    co_await service.Initialize(token);
    co_await UpdateConfiguration();

    state.refreshRelay.ConfigRefreshRequested.Connect(state, [] { Engine::Detach(UpdateConfiguration()); });
    // Set before the signal, so a handler that asks `Initialized` gets true. If the service's
    // start throws, neither this line nor the signal is reached.
    state.initialized = true;
    state.onInitialized.Emit();
}

bool Config::Initialized() {
    const StoreState* state = Engine::FindService<StoreState>();
    return state && state->initialized;
}

void Config::OnInitialized(const Engine::Owner& owner, std::function<void()> handler) {
    if (!handler) return;
    // `State()` creates the store if need be, so a handler can be registered before `Initialize`
    // is called.
    if (!Initialized()) return State().onInitialized.Connect(owner, std::move(handler));
    Engine::PostToMainThread([alive = Engine::Ref<const Engine::Owner>(owner), handler = std::move(handler)] {
        if (alive) handler();
    });
}

void Config::RemoveOnInitialized(const Engine::Owner& owner) { State().onInitialized.Disconnect(owner); }

Task<> Config::UpdateConfiguration() { return Instance().FetchConfig(TavrinCorvel::Identifiers::GetUserId()); }

Task<> Config::SendUserAttributes(const TavrinCorvel::EventData& attributes) {
    return Instance().PushAttributes(TavrinCorvel::Identifiers::GetUserId(), attributes);
}

void Config::SetAutomaticallyApplyConfigUpdates(bool automatically) {
    State().automaticallyApplyConfigUpdates = automatically;
}

void Config::ApplyPendingConfigUpdates() { LoggingFailure(UpdateDatabaseAndIdentifiers); }

Engine::Signal<>& Config::ConfigUpdated() { return State().configUpdated; }
Observable<std::optional<std::string>>& Config::VARIX_ID() { return State().varixId; }
Observable<std::vector<std::string>>& Config::VariantIds() { return State().variantIds; }
Observable<std::string>& Config::ScopeId() { return State().scopeId; }
Observable<std::string>& Config::VariantId() { return State().variantId; }
Observable<std::string>& Config::OverrideId() { return State().overrideId; }
DvrDatabase& Config::DvrDatabase() { return State().database; }

// Looks the service up without creating it, so reading a variable early has no side effect on the
// store.
DvrDatabase* Config::FindDvrDatabase() {
    StoreState* state = Engine::FindService<StoreState>();
    return state ? &state->database : nullptr;
}

TavrinCorvel::SegmentationIdentifiers& Config::SegmentationIdentifiers() {
    return TavrinCorvel::SegmentationIdentifiers::Instance();
}

Varix::IVarixService& Config::Instance() { return Varix::VarixService::Instance(); }
// This is the service's hash, not that of the filed values: while updates are held back, it can
// belong to a configuration that the tables do not have yet.
std::optional<std::string> Config::LastConfigHash() { return Instance().Config().hash; }
std::optional<Varix::VarixEnvironment> Config::VarixEnvironment() { return Instance().Environment(); }
Varix::DebugOptions& Config::DebugOptions() { return Instance().DebugOptions(); }

}  // namespace ZizudaRovaz::Ostrand
