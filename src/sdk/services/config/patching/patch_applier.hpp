#pragma once

#include <exception>
#include <set>
#include <string>
#include <vector>

#include "sdk/services/config/patching/patch.hpp"
#include "sdk/services/config/patching/patching_config.hpp"

namespace Tavrin::Sdk::Configuration {

/// One source's patch as read in one pass.
struct CompletePatchData {
    CompletePatchData(Patch patch, const IPatchSource& source, const PatchingConfig& config);

    Patch patch;
    std::string sourceName;
    int priority;
};

struct PatchingResult {
    std::set<std::string> modifiedConfigIds;
};

class IPatchingReport {
public:
    virtual ~IPatchingReport() = default;
    virtual void LogFailedOperation(const IPatchOperation& operation, const CompletePatchData& patch,
                                    const std::exception_ptr& exception) = 0;
};

/// Reports to the engine's log.
class PatchingReport final : public IPatchingReport {
public:
    void LogFailedOperation(const IPatchOperation& operation, const CompletePatchData& patch,
                            const std::exception_ptr& exception) override;
};

class PatchApplier {
public:
    /// Patches `catalog` in place, lowest priority first. A failed operation is reported and the others go on.
    /// `report` may be null.
    static PatchingResult ApplyPatches(Json& catalog, std::vector<CompletePatchData> patches, IPatchingReport* report);
};

}  // namespace Tavrin::Sdk::Configuration
