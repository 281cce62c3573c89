#include "sdk/services/config/patching/merge_patch_operation.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "sdk/services/config/patching/json_merger.hpp"
#include "sdk/services/foundation/errors.hpp"

namespace Tavrin::Sdk::Configuration {

MergePatchOperation::MergePatchOperation(std::string targetConfigId, PropertyPath propertyPath, const Json& newValue)
    : targetConfigId_(std::move(targetConfigId)),
      propertyPath_(std::move(propertyPath)),
      newValue_(std::make_shared<Json>(newValue)) {}

bool MergePatchOperation::ApplyTo(Json& config) const {
    if (propertyPath_.parts.empty()) return JsonMerger::Merge(config, *newValue_);
    try {
        return JsonMerger::Merge(config, *newValue_, propertyPath_);
    } catch (const std::exception&) {
        throw InvalidOperationException("Failed to apply merge operation.\nConfigId: '" + targetConfigId_ +
                                        "'\nPath: '" + propertyPath_.ToString() + "'");
    }
}

}  // namespace Tavrin::Sdk::Configuration
