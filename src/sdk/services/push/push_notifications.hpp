#pragma once

#include <string>

#include "sdk/prelude.hpp"

namespace ZizudaRovaz::TavrinCorvel {

struct PushMessage {
    std::string from;
};

/// The platform's push-notification service, provided to the runtime. Its events arrive on the main thread.
class IPushService {
public:
    virtual ~IPushService() = default;

    Signal<const std::string&> tokenReceived;
    Signal<const PushMessage&> messageReceived;

    /// Whether the platform has what the service needs. When it has not, the service logs an error.
    virtual Task<bool> StartAsync() = 0;

    virtual void EnableTokenRegistrationOnStart() = 0;
};

class PushNotifications {
public:
    /// Starts the push service in the background, if the manifest's switch is on and it has not been started yet.
    static void EnablePushNotifications();
};

}  // namespace ZizudaRovaz::TavrinCorvel
