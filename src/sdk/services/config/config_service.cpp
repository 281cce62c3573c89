#include "sdk/services/config/config_service.hpp"

#include <utility>

#include "sdk/services/foundation/errors.hpp"

namespace Tavrin::Sdk::Configuration {
namespace {

void LogCurrentException(const std::string& introduction) {
    Engine::Log::Error("{}{}", introduction, ExceptionText(std::current_exception()));
}

}  // namespace

ConfigService::ConfigService(std::unique_ptr<ICatalogProvider> catalogProvider, const PatchSources& patchSources)
    : patchSources_(patchSources), configCatalog_(std::move(catalogProvider), patchSources) {}

Task<> ConfigService::Initialize() {
    if (isInitialized_) co_return;
    const auto keepAlive = shared_from_this();

    configCatalog_.Load();
    isInitialized_ = true;  // Before the sources start, because they read their own configs through handles.
    for (const auto& source : patchSources_) source->Initialize();
    co_await UpdateCatalog();

    Initialized.EmitGuarded([](const auto&) { LogCurrentException("Error invoking Initialized event.\n"); });
}

void ConfigService::Deinitialize() {
    for (const auto& source : patchSources_) source->Deinitialize();
    isInitialized_ = false;
}

void ConfigService::RequestCatalogUpdate() {
    RequireInitialized();
    if (configCatalog_.IsUpdatePossible()) Detach(UpdateCatalogLoggingErrors());
}

std::any ConfigService::GetConfig(const ConfigType& type) {
    RequireInitialized();
    return configCatalog_.GetConfig(type);
}

void ConfigService::TrackHandle(const ConfigType& type, std::weak_ptr<INotifyConfigChanged> handle) {
    configHandleSource_.Add(type.type, std::move(handle));
}

void ConfigService::RequireInitialized() const {
    if (!isInitialized_) throw InvalidOperationException("ConfigService is not initialized.");
}

Task<> ConfigService::UpdateCatalog() {
    const PatchingResult result = co_await configCatalog_.UpdateAsync();
    if (!isInitialized_) co_return;

    for (const std::string& id : result.modifiedConfigIds) {
        if (const ConfigType* type = ConfigInfo::GetConfigType(id)) {
            configHandleSource_.NotifyConfigChanged(type->type, [&] { return configCatalog_.GetConfig(*type); });
        }
    }
    CatalogUpdated.EmitGuarded([](const auto&) { LogCurrentException("Error invoking CatalogUpdated event: "); });
}

Task<> ConfigService::UpdateCatalogLoggingErrors() {
    const auto keepAlive = shared_from_this();
    try {
        co_await UpdateCatalog();
    } catch (...) {
        LogCurrentException("Error updating catalog: ");
    }
}

}  // namespace Tavrin::Sdk::Configuration
