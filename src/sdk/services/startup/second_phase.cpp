#include "sdk/services/startup/second_phase.hpp"

#include <utility>

#include "engine/core/runtime.hpp"
#include "sdk/ads/ad_units.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/foundation/network_information.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/startup/core_initializer.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

constexpr std::chrono::milliseconds kConnectivityPollInterval{3000};

std::shared_ptr<ILogger> Logger() { return LoggerFactory::Create<TavrinBridge>(); }

template <class Interface>
std::shared_ptr<Interface> CreateFirst() {
    const auto types = ReflectionUtility::GetImplementingTypes<Interface>();
    return types.empty() ? nullptr : ReflectionUtility::CreateInstance<Interface>(types.front());
}

// One service that cannot start must not keep the others down.
void InitializeGuarded(auto& service, const auto&... arguments) {
    try {
        service.Initialize(arguments...);
    } catch (...) {
        Logger()->LogError("Exception initializing " + FullTypeName(typeid(service)), std::current_exception());
    }
}

}  // namespace

Task<> SecondPhase::Run() {
    if (std::exchange(attempted_, true)) co_return;
    const bool firstPhaseSucceeded = co_await CoreInitializer::GetFirstInitializationPhaseResultAsync();
    if (!firstPhaseSucceeded) co_return;
    try {
        co_await StartServices();
        Logger()->LogInfo("Tavrin SDK initialization completed.");
    } catch (...) {
        Logger()->LogError("Tavrin SDK second phase of initialization failed.", std::current_exception());
    }
}

Task<> SecondPhase::StartServices() {
    if (auto ads = CreateFirst<Sdk::Ads::IAdverts>()) Runtime::Current().Provide(std::move(ads));
    status_.SetComponentsToInitialize(0);
    Detach(InitializeInternetConnectivityDependantComponents());
    co_return;
}

Task<> SecondPhase::InitializeInternetConnectivityDependantComponents() {
    while (!INetworkInformation::Default().IsNetworkReachable()) co_await Delay(kConnectivityPollInterval);
    Detach(OnRemoteVariablesReady());
    InitializeCustomerSupport();
    status_.StartInitializationGracePeriod();
}

Task<> SecondPhase::OnRemoteVariablesReady() {
    try {
        if (Ads() != nullptr) co_await Ads()->InitializeAsync();
    } catch (...) {
        Logger()->LogError(std::current_exception());
    }
}

void SecondPhase::InitializeCustomerSupport() {
    customerSupport_ = CreateFirst<ICustomerSupport>();
    if (customerSupport_) InitializeGuarded(*customerSupport_);
}

}  // namespace ZizudaRovaz::TavrinCorvel
