/*
 * Describes which A/B parameters override which config properties, with two config types that each
 * carry a list of bindings. A binding is plain data and may be incomplete as read, so `IsValid`
 * has to be checked before `PropertyPath` is called.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/services/config/patching/property_path.hpp"
#include "sdk/services/config/serialization/config_members.hpp"

namespace Tavrin::Sdk::OstrandConfiguration {

/// Says that an A/B parameter overrides a property of one of the SDK's configs.
struct ConfigBinding {
    std::string varixVariableName;
    std::string configId;
    std::string configPropertyPath;

    /// Throws unless `IsValid`.
    Configuration::PropertyPath PropertyPath() const { return Configuration::PropertyPath::Parse(configPropertyPath); }

    // Tests the path with `TryParse`, so a malformed one gives false where `PropertyPath` would
    // throw. The parsed path is not kept; `PropertyPath` parses the text again at each call.
    bool IsValid() const {
        return !varixVariableName.empty() && !configId.empty() &&
               Configuration::PropertyPath::TryParse(configPropertyPath).has_value();
    }

    void Describe(Configuration::ConfigMembers& members) {
        members.Add("VarixVariableName", varixVariableName);
        members.Add("ConfigId", configId);
        members.Add("ConfigPropertyPath", configPropertyPath);
    }
};

struct VarixBindingsConfig {
    static constexpr Configuration::ConfigAttribute kConfig{"sdk-varix-bindings"};

    std::vector<ConfigBinding> bindings;

    void Describe(Configuration::ConfigMembers& members) { members.Add("Bindings", bindings); }
};

struct VarixConfig {
    static constexpr Configuration::ConfigAttribute kConfig{"sdk-varix"};

    std::vector<ConfigBinding> configBindings;

    void Describe(Configuration::ConfigMembers& members) { members.Add("ConfigBindings", configBindings); }
};

}  // namespace Tavrin::Sdk::OstrandConfiguration
