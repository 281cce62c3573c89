#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Varix {

/// One of the server's environments, such as staging.
struct LiveOpsEnvironment {
    std::string name;
};

class IActiveEnvironmentProvider {
public:
    virtual ~IActiveEnvironmentProvider() = default;
    virtual const std::optional<LiveOpsEnvironment>& ActiveEnvironment() const = 0;
};

/// Takes the environment from a resource of the build, which most builds don't have.
class ResourcesEnvironmentProvider final : public IActiveEnvironmentProvider {
public:
    static constexpr const char* kDefaultResourcePath = "Tavrin/liveops_active_environment";

    explicit ResourcesEnvironmentProvider(std::shared_ptr<ILogger> logger)
        : ResourcesEnvironmentProvider(kDefaultResourcePath, std::move(logger)) {}
    ResourcesEnvironmentProvider(std::string resourcePath, std::shared_ptr<ILogger> logger)
        : resourcePath_(std::move(resourcePath)), logger_(std::move(logger)) {}

    void Initialize() { TryReadEnvironmentFromFile(); }

    /// A resource that is missing or damaged leaves the active environment as it is.
    void TryReadEnvironmentFromFile();

    const std::optional<LiveOpsEnvironment>& ActiveEnvironment() const override { return activeEnvironment_; }
    void SetActiveEnvironment(std::optional<LiveOpsEnvironment> value) { activeEnvironment_ = std::move(value); }

private:
    std::string resourcePath_;
    std::shared_ptr<ILogger> logger_;
    std::optional<LiveOpsEnvironment> activeEnvironment_;
};

}  // namespace Tavrin::Sdk::Varix
