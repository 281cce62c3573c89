#pragma once

#include <vector>

#include "sdk/services/config/config_attribute.hpp"
#include "sdk/services/config/serialization/config_members.hpp"

namespace Tavrin::Sdk::Configuration {

/// Decides the order in which the patch sources are applied.
struct PatchingConfig {
    static constexpr ConfigAttribute kConfig{"sdk-config-patching"};

    bool useAllPatchSources = true;  ///< Each source has its own default priority.
    /// Otherwise a source's priority is its position here. One that is not listed still applies, before all others.
    std::vector<const Type*> includedPatchSources;

    void Describe(ConfigMembers& members) {
        members.Add("UseAllPatchSources", useAllPatchSources);
        members.Add("IncludedPatchSources", includedPatchSources);
    }
};

}  // namespace Tavrin::Sdk::Configuration
