#pragma once

#include <nlohmann/json.hpp>

#include "sdk/services/config/config.hpp"
#include "sdk/services/config/patching/merge_patch_operation.hpp"

namespace Testing {

/// A patch source that the test fills by hand.
template <int kPriority>
class FakePatchSource : public Tavrin::Sdk::Configuration::IPatchSource {
public:
    static std::shared_ptr<FakePatchSource> Register() {
        auto source = std::make_shared<FakePatchSource>();
        Tavrin::ReflectionUtility::Register<FakePatchSource, IPatchSource>([source] { return source; });
        return source;
    }

    /// Adds an operation, under a new patch id.
    void Set(const std::string& configId, const std::string& path, const std::string& json) {
        using namespace Tavrin::Sdk::Configuration;
        patch.guid = Tavrin::Guid::New();
        patch.operations.push_back(
            std::make_shared<MergePatchOperation>(configId, PropertyPath::Parse(path), Tavrin::ParseJson(json)));
    }

    int DefaultPatchPriority() const override { return kPriority; }
    Tavrin::Guid PatchGuid() const override { return patch.guid; }
    void Initialize() override {}
    void Deinitialize() override {}

    Engine::Task<Tavrin::Sdk::Configuration::Patch> ReadPatchAsync() override {
        ++reads;
        auto snapshot = patch;
        co_await gate;
        co_return snapshot;
    }

    Tavrin::Sdk::Configuration::Patch patch;
    Engine::Task<> gate;  ///< A read ends when, and as, this does.
    int reads = 0;
};

}  // namespace Testing
