#pragma once

#include <any>
#include <memory>
#include <set>

#include "sdk/services/config/catalog_provider.hpp"
#include "sdk/services/config/config_info.hpp"
#include "sdk/services/config/patching/patch_applier.hpp"

namespace Tavrin::Sdk::Configuration {

/// The catalog's JSON tree. Patches change it in place and are never undone, so passes stack.
class ConfigCatalog {
public:
    ConfigCatalog(std::unique_ptr<ICatalogProvider> catalogProvider, PatchSources patchSources);
    ~ConfigCatalog();

    /// Throws when the provider's text is not a JSON object.
    void Load();

    /// A new object each time; the class's defaults when the catalog has no object under its id.
    std::any GetConfig(const ConfigType& configType) const;

    bool AreNewPatchesAvailable() const;
    bool IsUpdatePossible() const { return !isCatalogUpdateInProgress_ && AreNewPatchesAvailable(); }

    /// One patch pass. When a source cannot be read, nothing is applied and the task fails.
    Task<PatchingResult> UpdateAsync();

private:
    Task<std::vector<CompletePatchData>> ReadPatches();

    std::unique_ptr<ICatalogProvider> catalogProvider_;
    PatchSources patchSources_;
    bool isCatalogUpdateInProgress_ = false;
    std::set<Guid> appliedPatchGuids_;
    std::unique_ptr<Json> catalogJson_;
};

}  // namespace Tavrin::Sdk::Configuration
