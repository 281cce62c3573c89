#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Tavrin {
class IFileSystem;
class ILogger;
}  // namespace Tavrin

namespace Tavrin::Sdk::Configuration {

class ICatalogProvider {
public:
    virtual ~ICatalogProvider() = default;
    virtual std::optional<std::string> GetCatalog() = 0;
};

/// Reads the catalog that ships among the streaming assets.
class RuntimeCatalogProvider final : public ICatalogProvider {
public:
    RuntimeCatalogProvider(std::shared_ptr<ILogger> logger, IFileSystem& fileSystem)
        : logger_(std::move(logger)), fileSystem_(fileSystem) {}

    std::optional<std::string> GetCatalog() override;

private:
    std::shared_ptr<ILogger> logger_;
    IFileSystem& fileSystem_;
};

}  // namespace Tavrin::Sdk::Configuration
