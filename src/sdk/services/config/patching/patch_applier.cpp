#include "sdk/services/config/patching/patch_applier.hpp"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "sdk/services/foundation/exception_text.hpp"

namespace Tavrin::Sdk::Configuration {
namespace {

int PriorityOf(const IPatchSource& source, const PatchingConfig& config) {
    if (config.useAllPatchSources) return source.DefaultPatchPriority();
    const auto& listed = config.includedPatchSources;
    const auto found =
        std::ranges::find_if(listed, [&](const Type* type) { return type != nullptr && type->id == typeid(source); });
    return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
}

Json& EntryOf(Json& catalog, const std::string& configId) {
    if (!catalog.contains(configId)) catalog[configId] = Json::object();
    return catalog[configId];
}

}  // namespace

CompletePatchData::CompletePatchData(Patch patch, const IPatchSource& source, const PatchingConfig& config)
    : patch(std::move(patch)), sourceName(ShortTypeName(typeid(source))), priority(PriorityOf(source, config)) {}

void PatchingReport::LogFailedOperation(const IPatchOperation& operation, const CompletePatchData& patch,
                                        const std::exception_ptr& exception) {
    Engine::Log::Error("Failed to apply patch operation '{}'\nConfig Id: {}\nSource: {}\n{}",
                       ShortTypeName(typeid(operation)), operation.TargetConfigId(), patch.sourceName,
                       ExceptionText(exception));
}

PatchingResult PatchApplier::ApplyPatches(Json& catalog, std::vector<CompletePatchData> patches,
                                          IPatchingReport* report) {
    std::ranges::stable_sort(patches, {}, &CompletePatchData::priority);
    PatchingResult result;
    for (const CompletePatchData& data : patches) {
        for (const auto& operation : data.patch.operations) {
            try {
                const std::string& id = operation->TargetConfigId();
                if (operation->ApplyTo(EntryOf(catalog, id))) result.modifiedConfigIds.insert(id);
            } catch (...) {
                if (report != nullptr) report->LogFailedOperation(*operation, data, std::current_exception());
            }
        }
    }
    return result;
}

}  // namespace Tavrin::Sdk::Configuration
