#pragma once

#include <memory>
#include <string>

#include "sdk/services/config/patching/patch.hpp"
#include "sdk/services/config/patching/property_path.hpp"

namespace Tavrin::Sdk::Configuration {

/// Merges one value into a config at a property path; with an empty path, into the whole config.
class MergePatchOperation final : public IPatchOperation {
public:
    MergePatchOperation(std::string targetConfigId, PropertyPath propertyPath, const Json& newValue);

    const std::string& TargetConfigId() const override { return targetConfigId_; }
    const PropertyPath& Path() const { return propertyPath_; }
    bool ApplyTo(Json& config) const override;

private:
    std::string targetConfigId_;
    PropertyPath propertyPath_;
    std::shared_ptr<const Json> newValue_;
};

}  // namespace Tavrin::Sdk::Configuration
