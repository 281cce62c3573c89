#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "sdk/services/remote_variables/dynamic_variable.hpp"
#include "sdk/services/remote_variables/observable.hpp"

namespace Tavrin::Sdk::Varix {
class IVarixService;
struct DebugOptions;
struct VarixEnvironment;
}  // namespace Tavrin::Sdk::Varix

namespace ZizudaRovaz::TavrinCorvel {
class EventData;
class SegmentationIdentifiers;
}  // namespace ZizudaRovaz::TavrinCorvel

namespace ZizudaRovaz::Ostrand {

class DvrDatabase;

/// The remote-variable store. It starts the A/B service and files each of its configurations for `DynamicVariable`.
/// Its state lasts as long as the runtime. Main thread only.
class Config {
public:
    static constexpr const char* kDefaultId = "000";

    /// Applies the cached or shipped configuration, then the server's. Fails only when the shipped one is not JSON.
    static Engine::Task<> Initialize();

    /// True once the first request has ended, however it went.
    static bool Initialized();

    /// Calls `handler` once, unless `owner` has gone by then: when the store becomes initialised, or in the next frame
    /// if it already is.
    static void OnInitialized(const Engine::Owner& owner, std::function<void()> handler);
    static void RemoveOnInitialized(const Engine::Owner& owner);

    /// Raised after each configuration with a new hash.
    static Engine::Signal<>& ConfigUpdated();

    /// These ask the server again. They never fail: the last good values stay.
    static Engine::Task<> UpdateConfiguration();
    static Engine::Task<> SendUserAttributes(const TavrinCorvel::EventData& attributes);

    /// While this is off, a new configuration waits for `ApplyPendingConfigUpdates`.
    static void SetAutomaticallyApplyConfigUpdates(bool automatically);
    static void ApplyPendingConfigUpdates();

    /// The player's variants as a JSON array; none until a segmentation arrives.
    static Observable<std::optional<std::string>>& VARIX_ID();
    static Observable<std::vector<std::string>>& VariantIds();

    /// These three stay at `kDefaultId`.
    static Observable<std::string>& ScopeId();
    static Observable<std::string>& VariantId();
    static Observable<std::string>& OverrideId();

    static TavrinCorvel::SegmentationIdentifiers& SegmentationIdentifiers();
    static Ostrand::DvrDatabase& DvrDatabase();
    /// The same, or null while nothing has set the store up: for a read that must not set it up.
    static Ostrand::DvrDatabase* FindDvrDatabase();

    static Tavrin::Sdk::Varix::IVarixService& Instance();
    static std::optional<std::string> LastConfigHash();
    static std::optional<Tavrin::Sdk::Varix::VarixEnvironment> VarixEnvironment();
    static Tavrin::Sdk::Varix::DebugOptions& DebugOptions();
};

}  // namespace ZizudaRovaz::Ostrand
