#include "sdk/services/live_ops/environment_provider.hpp"

#include "sdk/services/foundation/json_members.hpp"
#include "sdk/services/foundation/resources.hpp"

namespace Tavrin::Sdk::Varix {

void ResourcesEnvironmentProvider::TryReadEnvironmentFromFile() {
    try {
        const std::optional<std::string> text = LoadTextResource(resourcePath_);
        if (!text) return;
        const auto name = JsonMembers::Text(ParseJson(*text), "name");
        activeEnvironment_ = name ? std::optional(LiveOpsEnvironment{*name}) : std::nullopt;
    } catch (const std::exception&) {
        logger_->LogError("Failed to deserialize environment from resources.", std::current_exception());
    }
}

}  // namespace Tavrin::Sdk::Varix
