#include "sdk/services/config/config_handle_source.hpp"

#include <utility>

namespace Tavrin::Sdk::Configuration {

void ConfigHandleSource::Add(std::type_index configType, std::weak_ptr<INotifyConfigChanged> handle) {
    auto& handles = handleReferences_[configType];
    std::erase_if(handles, [](const auto& reference) { return reference.expired(); });
    handles.push_back(std::move(handle));
}

void ConfigHandleSource::NotifyConfigChanged(std::type_index configType,
                                             const std::function<std::any()>& getNewConfig) {
    const auto found = handleReferences_.find(configType);
    if (found == handleReferences_.end()) return;

    const std::any config = getNewConfig();
    const auto handles = found->second;  // A subscriber may take another handle.
    for (auto reference = handles.rbegin(); reference != handles.rend(); ++reference) {
        if (const auto handle = reference->lock()) handle->NotifyConfigChange(config);
    }
}

}  // namespace Tavrin::Sdk::Configuration
