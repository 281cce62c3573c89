/*
 * Runs the SDK's start-up as a chain of coroutines. `Install` hooks `Initialize` to the moment
 * before the first scene; the first phase then brings up configuration and logging, waits for the
 * semaphores, and settles consent and identity. Its outcome is kept in the `FirstPhase` service,
 * which can be polled, awaited or followed through the signal. Each step catches its own
 * exceptions, and only a failure in `SettleConsentAndIdentity` makes the result false.
 */
#include "sdk/services/startup/core_initializer.hpp"

#include "engine/core/runtime.hpp"
#include "engine/scene/scene_loader.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/config/config.hpp"
#include "sdk/services/events/events.hpp"
#include "sdk/services/identity/device_identifiers.hpp"
#include "sdk/services/identity/identifiers.hpp"
#include "sdk/services/logging/stream_logger_factory.hpp"
#include "sdk/services/manifest/manifest_configuration.hpp"
#include "sdk/services/privacy/privacy_service.hpp"
#include "sdk/services/startup/initialization_semaphore.hpp"
#include "sdk/services/startup/registration.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using Sdk::Configuration::Config;

constexpr const char* kPrivacySceneName = "Tavrin Games DataPrivacy Scene";

struct FirstPhase {
    CompletionSource<bool> result;
    bool hasEnded = false;
};

std::shared_ptr<ILogger> Logger() { return LoggerFactory::Create<CoreInitializer>(); }

// Configuration comes first because the logger factory is built on its service. A failure goes to
// `LogException`, since the factory may not be installed yet, and start-up goes on.
Task<> StartConfigurationAndLogger() {
    try {
        co_await Config::Initialize();
        const auto factory = std::make_shared<Sdk::Logging::StreamLoggerFactory>(Config::Service());
        LoggerFactory::SetInstance(factory);
        factory->Initialize();
        Runtime::Current().quitting.Connect(Forever(), [factory] { factory->Shutdown(); });
    } catch (...) {
        LogException(std::current_exception());
    }
}

// The semaphores stay in this frame until `WhenAll` returns, so they outlive their waits. A
// failing one is logged and no longer holds start-up back.
Task<> WaitForSemaphores() {
    try {
        const auto semaphores = ReflectionUtility::CreateAll<ISdkInitializationSemaphore>();
        Logger()->LogInfo(
            fmt::format("Tavrin SDK will wait with initialization until {} semaphores yield.", semaphores.size()));
        std::vector<Task<>> waits;
        for (const auto& semaphore : semaphores) waits.push_back(semaphore->WaitUntilReady());
        co_await WhenAll(waits);
    } catch (...) {
        Logger()->LogError("One of the semaphores failed while executing. Tavrin SDK will initialize now.",
                           std::current_exception());
    }
}

Task<> LeavePrivacyScene() {
    try {
        auto& scenes = Service<SceneLoader>();
        if (scenes.ActiveName() != kPrivacySceneName) co_return;
        // The scene to enter must directly follow the privacy scene in the scene order: from index
        // 0 this loads index 1.
        const auto load = scenes.LoadInBackground(scenes.ActiveIndex() + 1);
        co_await load->done.GetTask();
    } catch (...) {
        Logger()->LogError(std::current_exception());
    }
}

// The steps run strictly in order, and a throw skips those after it: if updating the device
// identifiers fails, neither the manifest nor `Identifiers` is set up. `LeavePrivacyScene` handles
// its own errors, so a failed scene load does not count.
Task<bool> SettleConsentAndIdentity() {
    try {
        co_await Privacy::PrivacyService::Instance().Initialize();
        co_await Privacy::PrivacyService::Instance().RequestAllConsents();
        co_await DeviceIdentifiers::UpdateIdentifiersAsync();
        co_await LeavePrivacyScene();
        Events::OnPrivacyFlowCompleted();
        TavrinCorvelManifestConfiguration::Initialise();
        Identifiers::Initialize();
        co_return true;
    } catch (...) {
        Logger()->LogError("Tavrin SDK first phase of initialization failed.", std::current_exception());
        co_return false;
    }
}

}  // namespace

bool CoreInitializer::IsFirstInitializationPhaseCompleted() { return Service<FirstPhase>().hasEnded; }

Task<> CoreInitializer::FirstInitializationPhaseAsync() {
    co_await StartConfigurationAndLogger();
    co_await WaitForSemaphores();
    const bool succeeded = co_await SettleConsentAndIdentity();

    Service<FirstPhase>().result.SetResult(succeeded);
    // True after a failed phase as well; success is told only by the result. Both are set before
    // the signal, so its handlers can read them.
    Service<FirstPhase>().hasEnded = true;
    FirstInitializationPhaseCompleted.EmitGuarded(Log::Exception);
}

Task<> CoreInitializer::SecondInitializationPhaseAsync() { return Bridge().InitializeAsync(); }

Task<bool> CoreInitializer::GetFirstInitializationPhaseResultAsync() { return Service<FirstPhase>().result.GetTask(); }

void CoreAutomaticInitialize::Install() {
    // Must come before `Initialize` runs, because the first phase creates its semaphores from this
    // registry.
    RegisterPlugIns();
    Runtime::Current().On(LoadPhase::BeforeFirstScene).Connect(Forever(), [] { Detach(Initialize()); });
}

Task<> CoreAutomaticInitialize::Initialize() {
    co_await CoreInitializer::FirstInitializationPhaseAsync();
    // Read only after the first phase, so the flag can still be set while that runs. When it is
    // set, the second phase is left to an explicit call.
    if (!Bridge().useManualInitialization) co_await CoreInitializer::SecondInitializationPhaseAsync();
}

}  // namespace ZizudaRovaz::TavrinCorvel
