#include "sdk/services/config/config.hpp"

#include <utility>

#include "engine/core/runtime.hpp"
#include "sdk/services/config/config_service.hpp"
#include "sdk/services/foundation/file_system.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Configuration {
namespace {

std::shared_ptr<IConfigService> currentService;
std::unique_ptr<Owner> quitSubscription;

}  // namespace

Task<> Config::Initialize() {
    if (IsInitialized()) co_return;

    const PatchSources patchSources = ReflectionUtility::CreateAll<IPatchSource>();
    auto provider = std::make_unique<RuntimeCatalogProvider>(LoggerFactory::Create<Config>(), IFileSystem::Default());
    currentService = std::make_shared<ConfigService>(std::move(provider), patchSources);
    co_await currentService->Initialize();

    quitSubscription = std::make_unique<Owner>();
    Runtime::Current().quitting.Connect(*quitSubscription, Deinitialize);
    Initialized.EmitGuarded([](const auto&) {
        LoggerFactory::Create<Config>()->LogError("Exception while invoking Config.Initialized",
                                                  std::current_exception());
    });
}

void Config::Deinitialize() {
    quitSubscription.reset();
    if (currentService) currentService->Deinitialize();
    currentService.reset();
}

bool Config::IsInitialized() { return currentService && currentService->IsInitialized(); }

std::shared_ptr<IConfigService> Config::Service() { return currentService; }

void Config::RequestCatalogUpdate() {
    if (IsInitialized()) currentService->RequestCatalogUpdate();
}

}  // namespace Tavrin::Sdk::Configuration
