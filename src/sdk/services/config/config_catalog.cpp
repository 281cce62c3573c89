#include "sdk/services/config/config_catalog.hpp"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace Tavrin::Sdk::Configuration {

ConfigCatalog::ConfigCatalog(std::unique_ptr<ICatalogProvider> catalogProvider, PatchSources patchSources)
    : catalogProvider_(std::move(catalogProvider)),
      patchSources_(std::move(patchSources)),
      catalogJson_(std::make_unique<Json>(Json::object())) {}

ConfigCatalog::~ConfigCatalog() = default;

void ConfigCatalog::Load() {
    const std::string text = catalogProvider_->GetCatalog().value_or("");
    Json catalog = ParseJson(text.empty() ? "{}" : text);
    if (!catalog.is_object()) throw std::runtime_error("The configuration catalog is not a JSON object.");
    *catalogJson_ = std::move(catalog);
}

std::any ConfigCatalog::GetConfig(const ConfigType& configType) const {
    const auto entry = catalogJson_->find(std::string(configType.attribute.id));
    return configType.create(entry != catalogJson_->end() ? &*entry : nullptr);
}

bool ConfigCatalog::AreNewPatchesAvailable() const {
    std::set<Guid> offered;
    for (const auto& source : patchSources_) offered.insert(source->PatchGuid());
    return offered != appliedPatchGuids_;
}

Task<PatchingResult> ConfigCatalog::UpdateAsync() {
    if (isCatalogUpdateInProgress_) co_return PatchingResult{};

    std::vector<CompletePatchData> patches;
    isCatalogUpdateInProgress_ = true;
    try {
        patches = co_await ReadPatches();
    } catch (...) {
        isCatalogUpdateInProgress_ = false;
        throw;
    }
    isCatalogUpdateInProgress_ = false;

    appliedPatchGuids_.clear();
    for (const CompletePatchData& data : patches) appliedPatchGuids_.insert(data.patch.guid);
    PatchingReport report;
    co_return PatchApplier::ApplyPatches(*catalogJson_, std::move(patches), &report);
}

Task<std::vector<CompletePatchData>> ConfigCatalog::ReadPatches() {
    std::vector<Task<Patch>> reads;
    for (const auto& source : patchSources_) reads.push_back(source->ReadPatchAsync());

    const auto config =
        std::any_cast<std::shared_ptr<const PatchingConfig>>(GetConfig(ConfigInfo::Of<PatchingConfig>()));
    std::vector<CompletePatchData> patches;
    for (std::size_t i = 0; i < reads.size(); ++i) {
        Patch patch = co_await reads[i];
        patches.emplace_back(std::move(patch), *patchSources_[i], *config);
    }
    co_return patches;
}

}  // namespace Tavrin::Sdk::Configuration
