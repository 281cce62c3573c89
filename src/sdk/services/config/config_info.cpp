#include "sdk/services/config/config_info.hpp"

#include <deque>

namespace Tavrin::Sdk::Configuration {
namespace {

std::deque<ConfigType>& ConfigTypes() {
    static std::deque<ConfigType> types;
    return types;
}

}  // namespace

const ConfigType& ConfigInfo::Add(const ConfigType& type) { return ConfigTypes().emplace_back(type); }

const ConfigType* ConfigInfo::GetConfigType(std::string_view configTypeId) {
    for (const ConfigType& type : ConfigTypes()) {
        if (type.attribute.id == configTypeId) return &type;
    }
    return nullptr;
}

}  // namespace Tavrin::Sdk::Configuration
