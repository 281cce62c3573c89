/*
 * Turns the current values of bound A/B parameters into a patch for the config catalog. The
 * bindings are collected once in `Initialize`. After that, each update with a new configuration
 * hash gives the patch a new identifier and requests a catalog update, and `ReadPatchAsync` builds
 * the operations from the values held when it runs.
 */
#include "sdk/services/ab_bindings/varix_patch_source.hpp"

#include "sdk/services/config/config.hpp"
#include "sdk/services/config/patching/merge_patch_operation.hpp"
#include "sdk/services/identity/segmentation_identifiers.hpp"
#include "sdk/services/remote_variables/dvr_database.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Tavrin::Sdk::OstrandConfiguration {

using Configuration::Config;

void VarixPatchSource::Initialize() {
    Ostrand::Config::ConfigUpdated().Connect(*this, &VarixPatchSource::OnConfigUpdated);

    std::vector<ConfigBinding> bindings = Config::GetHandle<VarixBindingsConfig>()->Config().bindings;
    const std::vector<ConfigBinding> more = Config::GetHandle<VarixConfig>()->Config().configBindings;
    // Appended last, so that on a duplicate the binding from `VarixBindingsConfig` wins.
    bindings.insert(bindings.end(), more.begin(), more.end());
    bindingsRegistry_ = BindingsRegistry(std::move(bindings));
}

Engine::Task<Configuration::Patch> VarixPatchSource::ReadPatchAsync() {
    Configuration::Patch patch{patchGuid_, {}};
    for (const ConfigBinding& binding : bindingsRegistry_.SortedBindings()) {
        const auto* token = Ostrand::Config::DvrDatabase().raw.TryGet(binding.varixVariableName);
        // A parameter absent from the current configuration leaves its property unpatched.
        if (!token) continue;
        patch.operations.push_back(std::make_shared<Configuration::MergePatchOperation>(
            binding.configId, binding.PropertyPath(), *token->Value()));
    }
    return Engine::CompletedTask(std::move(patch));
}

void VarixPatchSource::Deinitialize() { Ostrand::Config::ConfigUpdated().Disconnect(*this); }

void VarixPatchSource::OnConfigUpdated() {
    const auto& hash = Ostrand::Config::SegmentationIdentifiers().configHash;
    if (hash == configHash_) return;
    configHash_ = hash;
    // Renewed before the request, so that whoever then asks for `PatchGuid` gets the new
    // identifier.
    patchGuid_ = Guid::New();
    Config::RequestCatalogUpdate();
}

}  // namespace Tavrin::Sdk::OstrandConfiguration
