#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "sdk/services/config/config_handle.hpp"

namespace Tavrin::Sdk::Configuration {

/// Tracks the handles of one service without keeping them alive.
class ConfigHandleSource {
public:
    void Add(std::type_index configType, std::weak_ptr<INotifyConfigChanged> handle);

    /// Builds the new value once and gives it to every live handle of the class, newest first.
    void NotifyConfigChanged(std::type_index configType, const std::function<std::any()>& getNewConfig);

private:
    std::map<std::type_index, std::vector<std::weak_ptr<INotifyConfigChanged>>> handleReferences_;
};

}  // namespace Tavrin::Sdk::Configuration
