#pragma once

#include <string_view>

namespace Tavrin::Sdk::Configuration {

class ConfigMembers;

/// Marks a config class, as its `static constexpr ConfigAttribute kConfig`. Only the id matters at run time; the
/// rest describes the config to authoring tools.
struct ConfigAttribute {
    std::string_view id;  ///< The class's key in the catalog.
    bool isReadOnly = false;
    bool canCreateManually = true;
    std::string_view projectSettingsTabPath{};
};

/// A class whose `Describe` lists the members that are read from and written to JSON.
template <class T>
concept Described = requires(T& value, ConfigMembers& members) {
    value.Describe(members);
};

}  // namespace Tavrin::Sdk::Configuration
