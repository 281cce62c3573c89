#pragma once

#include <memory>

#include "sdk/services/config/config.hpp"
#include "sdk/services/config/config_catalog.hpp"
#include "sdk/services/config/config_handle_source.hpp"

namespace Tavrin::Sdk::Configuration {

/// Joins a catalog, its patch sources and the handles on it. Must be held in a `std::shared_ptr`: a running pass
/// keeps it alive.
class ConfigService final : public IConfigService, public std::enable_shared_from_this<ConfigService> {
public:
    ConfigService(std::unique_ptr<ICatalogProvider> catalogProvider, const PatchSources& patchSources);

    Signal<> Initialized;
    Signal<> CatalogUpdated;  ///< After every patch pass.

    bool IsInitialized() const override { return isInitialized_; }
    Task<> Initialize() override;
    void Deinitialize() override;
    void RequestCatalogUpdate() override;

private:
    std::any GetConfig(const ConfigType& type) override;
    void TrackHandle(const ConfigType& type, std::weak_ptr<INotifyConfigChanged> handle) override;

    void RequireInitialized() const;
    Task<> UpdateCatalog();
    Task<> UpdateCatalogLoggingErrors();

    ConfigHandleSource configHandleSource_;
    PatchSources patchSources_;
    ConfigCatalog configCatalog_;
    bool isInitialized_ = false;
};

}  // namespace Tavrin::Sdk::Configuration
