#include "sdk/services/manifest/manifest_configuration.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/strings.hpp"
#include "sdk/services/config/serialization/config_members.hpp"
#include "sdk/services/foundation/resources.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using Manifest = TavrinCorvelManifestConfiguration;

std::string KeyOf(const Manifest::Path& path) { return fmt::format("{}", fmt::join(path, ".")); }

std::optional<Manifest> LoadResource() {
    try {
        const auto text = LoadTextResource("tavrin_data");
        if (!text) return std::nullopt;
        Manifest manifest;
        Sdk::Configuration::ReadJson(ParseJson(*text), manifest);
        manifest.LoadRuntimeConfiguration();
        return manifest;
    } catch (const std::exception&) {
        LoggerFactory::Create<Manifest>()->LogError("Cannot read the manifest.", std::current_exception());
        return std::nullopt;
    }
}

/// The manifest as the running application read it, once.
struct LoadedManifest {
    std::optional<Manifest> manifest = LoadResource();
};

}  // namespace

void Manifest::ConfigEntry::Describe(Sdk::Configuration::ConfigMembers& members) {
    members.Add("path", path);
    members.Add("value", value);
}

void Manifest::Describe(Sdk::Configuration::ConfigMembers& members) {
    members.Add("PluginManifestHash", pluginManifestHash);
    members.Add("ConfigData", configData_);
}

void Manifest::Initialise() { Instance(); }

Manifest* Manifest::Instance() {
    std::optional<Manifest>& instance = Service<LoadedManifest>().manifest;
    return instance ? &*instance : nullptr;
}

std::optional<std::string> Manifest::TryGetString(const Path& path) {
    const Manifest* manifest = Instance();
    if (manifest == nullptr) return std::nullopt;
    const auto entry = manifest->runtimeConfigData_.find(KeyOf(path));
    if (entry == manifest->runtimeConfigData_.end()) return std::nullopt;
    return entry->second;
}

std::optional<bool> Manifest::TryGetBool(const Path& path) {
    const auto text = TryGetString(path);
    if (!text) return std::nullopt;
    return ToLower(Trim(*text)) == "true";
}

std::optional<int> Manifest::TryGetInt(const Path& path) {
    const auto text = TryGetString(path);
    if (!text) return std::nullopt;
    return ParseNumber<int>(*text).value_or(0);
}

void Manifest::SetEntry(const Path& path, std::string value) {
    const std::string key = KeyOf(path);
    std::erase_if(configData_, [&key](const ConfigEntry& entry) { return entry.path == key; });
    configData_.push_back({key, std::move(value)});
}

void Manifest::LoadRuntimeConfiguration() {
    runtimeConfigData_.clear();
    for (const ConfigEntry& entry : configData_) runtimeConfigData_[entry.path] = entry.value;
}

}  // namespace ZizudaRovaz::TavrinCorvel
