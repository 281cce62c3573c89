/*
 * Keeps the list of meta-game packages and turns what they report into analytics events. The
 * packages, the event queue and the started flag live in a `Registry` service of their own, so
 * packages can register and report before the instance has started. Flags in the engine's store
 * decide whether some of the steps are reported. An event that passes goes straight to the proxy
 * once `Initialize` has run, and into the queue before that.
 */
#include "game/meta/runtime/meta_services.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/meta/runtime/internal_tavrin_corvel_proxy.hpp"

namespace Game {
namespace {

struct Registry {
    std::map<std::string, PackageInfo, std::less<>> packages;
    std::vector<std::string> queuedEvents;
    bool initialized = false;
};

void Send(const std::string& eventName) { TavrinCorvelProxy::Instance().TrackDesignEvent(eventName, 0); }

std::string Sanitize(std::string eventName) {
    std::ranges::replace(eventName, ' ', '_');
    return eventName;
}

// Name "TimeRace", version "3" and step "Installed" give "InternalPackage:TimeRace:3:Installed";
// spaces in any part become underscores.
void PackageAnalytics(const PackageInfo& info, std::string_view step) {
    std::string name = Sanitize(fmt::format("InternalPackage:{}:{}:{}", info.AnalyticsName, info.Version, step));
    Registry& registry = Service<Registry>();
    if (registry.initialized) return Send(name);
    registry.queuedEvents.push_back(std::move(name));
}

std::string FlagKey(const PackageInfo& info, std::string_view step) {
    return fmt::format("PackageAnalytics_{}_{}", info.Id, step);
}

/// Sets the step's flag, and reports the step when that turns it on.
void ReportRisingFlag(std::string_view id, std::string_view step, bool on) {
    const PackageInfo* info = MetaServices::GetPackageInfo(id);
    if (!info) return;
    // With the flag at 0, on reports and stores 1; a further on stops here; off stores 0, so the
    // next on reports again. "Installed" is never switched off, so it is not repeated while its
    // flag is kept.
    if (on && Store().GetInt(FlagKey(*info, step)) != 0) return;
    if (on) PackageAnalytics(*info, step);
    Store().SetInt(FlagKey(*info, step), on);
}

}  // namespace

MetaServices::~MetaServices() {
    // The polling routine holds a bare pointer to the game info, so it is stopped before that
    // object is destroyed.
    if (gameInfo) gameInfo->Dispose();
}

MetaServices* MetaServices::Instance() {
    MetaServices* instance = FindService<MetaServices>();
    if (!instance) {
        Log::Error(
            "Cannot find Meta Services. Please create one inside Resources/MetaSystems and name it Meta Services");
    }
    return instance;
}

IGameInfo* MetaServices::GameInfo() {
    const MetaServices* instance = Instance();
    return instance ? instance->gameInfo.get() : nullptr;
}

// Clears only the flag: packages and queued events stay, and later events queue up until the next
// `Initialize`.
void MetaServices::ResetInstance() { Service<Registry>().initialized = false; }

void MetaServices::Init() {
    if (MetaServices* instance = Instance()) instance->Initialize();
}

void MetaServices::Initialize() {
    Log::Info("Initialize Meta Services");
    // Must precede the loop below that empties the queue, as `Send` goes through this proxy.
    TavrinCorvelProxy::InjectImplementation(std::make_shared<InternalTavrinCorvelProxy>());
    Log::Info("Use internal Tavrin Corvel proxy as Tavrin Corvel assembly definition is used");
    for (const auto& item : assets.items) item->Initialize();
    if (gameInfo) gameInfo->Initialize();

    Registry& registry = Service<Registry>();
    // Each pass takes the whole queue out before sending, so an event reported during a send joins
    // a fresh queue and goes out in the next pass. The flag is set last to keep that order: set
    // earlier, such an event would overtake those still waiting.
    while (!registry.queuedEvents.empty()) {
        for (const std::string& name : std::exchange(registry.queuedEvents, {})) Send(name);
    }
    registry.initialized = true;
}

void MetaServices::RegisterPackage(PackageInfo info) {
    // The first entry for an id is kept. Map entries don't move, so pointers from `GetPackageInfo`
    // outlast later registrations.
    const auto [entry, added] = Service<Registry>().packages.try_emplace(info.Id, info);
    if (added) Log::Info("Registered package {} {} ({})", info.DisplayName, info.Version, info.Id);
}

const PackageInfo* MetaServices::GetPackageInfo(std::string_view id) {
    const auto& packages = Service<Registry>().packages;
    if (const auto found = packages.find(id); found != packages.end()) return &found->second;
    Log::Error("Cannot find package info for id {}", id);
    return nullptr;
}

void MetaServices::PackageAnalyticsInstalled(std::string_view id) { ReportRisingFlag(id, "Installed", true); }

void MetaServices::PackageAnalyticsEnabled(std::string_view id, bool enabled) {
    ReportRisingFlag(id, "Enabled", enabled);
}

void MetaServices::PackageAnalyticsSuggested(std::string_view id, bool suggested) {
    const PackageInfo* info = GetPackageInfo(id);
    if (!info) return;
    // Unlike "Enabled", this is reported on every true call; the flag is stored only for
    // `PackageAnalyticsTriggered` to read.
    if (suggested) PackageAnalytics(*info, "Suggested");
    Store().SetInt(FlagKey(*info, "Suggested"), suggested);
}

void MetaServices::PackageAnalyticsTriggered(std::string_view id) {
    const PackageInfo* info = GetPackageInfo(id);
    // The flag is left at 1, so one offer can be triggered, and reported, several times.
    if (info && Store().GetInt(FlagKey(*info, "Suggested")) == 1) PackageAnalytics(*info, "Triggered");
}

void MetaServices::PackageAnalyticsInteracted(std::string_view id) {
    if (const PackageInfo* info = GetPackageInfo(id)) PackageAnalytics(*info, "Interacted");
}

}  // namespace Game
