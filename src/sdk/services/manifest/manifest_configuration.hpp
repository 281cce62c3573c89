#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/prelude.hpp"

namespace Tavrin::Sdk::Configuration {
class ConfigMembers;
}

namespace ZizudaRovaz::TavrinCorvel {

/// The table of texts that ships with a build, in the resource "tavrin_data". Main thread only.
class TavrinCorvelManifestConfiguration {
public:
    /// The parts of a key: {"manifest", "token"} names "manifest.token".
    using Path = std::vector<std::string>;

    struct ConfigEntry {
        std::string path;
        std::string value;

        void Describe(Sdk::Configuration::ConfigMembers& members);
    };

    /// Loads the resource unless the running application has done so. Every lookup does this too.
    static void Initialise();

    /// Null when the build has no manifest.
    static TavrinCorvelManifestConfiguration* Instance();

    /// Each answers none when the key is absent. A text that does not parse is false or 0.
    static std::optional<std::string> TryGetString(const Path& path);
    static std::optional<bool> TryGetBool(const Path& path);
    static std::optional<int> TryGetInt(const Path& path);

    static std::string TavrinLabToken() { return TryGetString({"manifest", "token"}).value_or(""); }
    static std::string VersionId() { return TryGetString({"manifest", "version_id"}).value_or(""); }

    /// Changes the authored list; lookups see it after `LoadRuntimeConfiguration`.
    void SetEntry(const Path& path, std::string value);

    /// Rebuilds the lookup table. Of two entries with the same path the later wins.
    void LoadRuntimeConfiguration();

    void Describe(Sdk::Configuration::ConfigMembers& members);

    int pluginManifestHash = 0;  ///< Of the plug-in manifest the resource was generated from.

private:
    std::vector<ConfigEntry> configData_;
    std::map<std::string, std::string> runtimeConfigData_;
};

}  // namespace ZizudaRovaz::TavrinCorvel
