#pragma once

#include <optional>
#include <string>

#include "engine/core/owner.hpp"
#include "sdk/services/ab_bindings/bindings_registry.hpp"
#include "sdk/services/config/patching/patch.hpp"

namespace Tavrin::Sdk::OstrandConfiguration {

/// Carries bound A/B parameters into the catalog. The bindings are read once, at start.
class VarixPatchSource final : public Configuration::IPatchSource, public Engine::Owner {
public:
    int DefaultPatchPriority() const override { return 10; }
    Guid PatchGuid() const override { return patchGuid_; }

    void Initialize() override;
    Engine::Task<Configuration::Patch> ReadPatchAsync() override;
    void Deinitialize() override;

private:
    void OnConfigUpdated();

    BindingsRegistry bindingsRegistry_;
    std::optional<std::string> configHash_;
    Guid patchGuid_;
};

}  // namespace Tavrin::Sdk::OstrandConfiguration
