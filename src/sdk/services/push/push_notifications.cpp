#include "sdk/services/push/push_notifications.hpp"

#include "engine/core/runtime.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/manifest/manifest_configuration.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

/// Whether the running application has started its push service.
struct PushState {
    bool isInitialized = false;
};

std::shared_ptr<ILogger> Logger() { return LoggerFactory::Create<PushNotifications>(); }

bool IsSwitchedOn() {
    return TavrinCorvelManifestConfiguration::TryGetBool({"push_notifications", "b_enable_push_notifications"})
        .value_or(false);
}

void Subscribe(IPushService& service) {
    // Whoever holds the token can message this device, so it stays out of the log.
    service.tokenReceived.Connect(Forever(),
                                  [](const std::string&) { Logger()->LogInfo("Received a registration token."); });
    service.messageReceived.Connect(Forever(), [](const PushMessage& message) {
        Logger()->LogInfo("Received a new message from: " + message.from);
    });
}

Task<> Start() {
    try {
        if (Service<PushState>().isInitialized || !IsSwitchedOn()) co_return;
        auto& service = Service<IPushService>();
        const bool available = co_await service.StartAsync();
        // Another call may have got through while this one waited.
        if (!available || Service<PushState>().isInitialized) co_return;
        service.EnableTokenRegistrationOnStart();
        Subscribe(service);
        Service<PushState>().isInitialized = true;
    } catch (...) {
        Logger()->LogError(
            "The push-notification service could not be initialised. Its platform configuration files must be present "
            "in the project.",
            std::current_exception());
    }
}

}  // namespace

void PushNotifications::EnablePushNotifications() { Detach(Start()); }

}  // namespace ZizudaRovaz::TavrinCorvel
