#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "sdk/services/config/config_attribute.hpp"
#include "sdk/services/config/serialization/config_members.hpp"

namespace Tavrin::Sdk::Configuration {

/// A config class, for code that does not know it at compile time.
struct ConfigType {
    std::type_index type;
    ConfigAttribute attribute;
    /// A new `std::shared_ptr<const T>` with the class's defaults, overlaid by the catalog entry if there is one.
    std::any (*create)(const Json* entry);
};

/// The config classes in use. A class joins when the first handle on it is taken; before that nobody can be told of
/// a change to it.
class ConfigInfo {
public:
    template <class T>
    static const ConfigType& Of() {
        static_assert(!std::is_abstract_v<T>, "Config Type must not be abstract.");
        static_assert(
            requires { T::kConfig; }, "Config Type must have a ConfigAttribute.");
        static_assert(Described<T>, "Config Type must describe its members.");
        static const ConfigType& type = Add({typeid(T), T::kConfig, &Create<T>});
        return type;
    }

    /// The first class with that id, or null.
    static const ConfigType* GetConfigType(std::string_view configTypeId);

private:
    template <class T>
    static std::any Create(const Json* entry) {
        auto config = std::make_shared<T>();
        if (entry != nullptr) ReadJson(*entry, *config);
        return std::shared_ptr<const T>(std::move(config));
    }

    static const ConfigType& Add(const ConfigType& type);
};

}  // namespace Tavrin::Sdk::Configuration
