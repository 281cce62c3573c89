#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/prelude.hpp"
#include "sdk/services/foundation/guid.hpp"
#include "sdk/services/foundation/json.hpp"

namespace Tavrin::Sdk::Configuration {

/// One change to one entry of the catalog.
class IPatchOperation {
public:
    virtual ~IPatchOperation() = default;

    virtual const std::string& TargetConfigId() const = 0;

    /// True when it changed `config`. Throws when it cannot be applied.
    virtual bool ApplyTo(Json& config) const = 0;
};

struct Patch {
    Guid guid;
    std::vector<std::shared_ptr<const IPatchOperation>> operations;
};

/// Offers one patch to the catalog. Implementations are found through `ReflectionUtility`.
class IPatchSource {
public:
    virtual ~IPatchSource() = default;

    /// Where two patches set the same property, the higher priority wins.
    virtual int DefaultPatchPriority() const = 0;

    /// The id of the patch that would be delivered now; it changes whenever the patch does.
    virtual Guid PatchGuid() const = 0;

    virtual void Initialize() = 0;
    virtual Task<Patch> ReadPatchAsync() = 0;
    virtual void Deinitialize() = 0;
};

using PatchSources = std::vector<std::shared_ptr<IPatchSource>>;

}  // namespace Tavrin::Sdk::Configuration
