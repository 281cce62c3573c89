#include "sdk/services/config/config.hpp"

#include <utility>

#include "engine/core/runtime.hpp"
#include "sdk/services/config/config_service.hpp"
#include "sdk/services/foundation/file_system.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Configuration {
namespace {

/// The running application's configuration, which ends when it quits.
struct CurrentConfig : Owner {
    CurrentConfig() { Runtime::Current().quitting.Connect(*this, Config::Deinitialize); }

    std::shared_ptr<IConfigService> service;
};

}  // namespace

Task<> Config::Initialize() {
    if (IsInitialized()) co_return;

    const PatchSources patchSources = ReflectionUtility::CreateAll<IPatchSource>();
    auto provider = std::make_unique<RuntimeCatalogProvider>(LoggerFactory::Create<Config>(), IFileSystem::Default());
    const auto service = std::make_shared<ConfigService>(std::move(provider), patchSources);
    Engine::Service<CurrentConfig>().service = service;
    co_await service->Initialize();

    Initialized.EmitGuarded([](const auto&) {
        LoggerFactory::Create<Config>()->LogError("Exception while invoking Config.Initialized",
                                                  std::current_exception());
    });
}

void Config::Deinitialize() {
    CurrentConfig* current = FindService<CurrentConfig>();
    if (current == nullptr) return;
    const std::shared_ptr<IConfigService> service = std::exchange(current->service, nullptr);
    if (service) service->Deinitialize();
}

bool Config::IsInitialized() { return Service() && Service()->IsInitialized(); }

std::shared_ptr<IConfigService> Config::Service() {
    const CurrentConfig* current = FindService<CurrentConfig>();
    return current != nullptr ? current->service : nullptr;
}

void Config::RequestCatalogUpdate() {
    if (IsInitialized()) Service()->RequestCatalogUpdate();
}

}  // namespace Tavrin::Sdk::Configuration
