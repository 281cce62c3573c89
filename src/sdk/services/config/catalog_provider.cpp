#include "sdk/services/config/catalog_provider.hpp"

#include "sdk/services/foundation/file_system.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Configuration {

std::optional<std::string> RuntimeCatalogProvider::GetCatalog() {
    constexpr const char* kCatalogFilePath = "Tavrin/Configuration/Catalog.json";
    const TargetDirectory directory = TargetDirectory::StreamingAssets();
    if (fileSystem_.FileExists(kCatalogFilePath, directory))
        return fileSystem_.ReadTextFile(kCatalogFilePath, directory);
    logger_->LogWarning("ConfigCatalog.json not found.");
    return std::nullopt;
}

}  // namespace Tavrin::Sdk::Configuration
