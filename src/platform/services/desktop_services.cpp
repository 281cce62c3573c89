/*
 * Describes this machine to the SDK and registers the desktop's versions of the services that it
 * expects from a phone. Consent is a working form; the others answer at once that they have
 * nothing to offer, so callers need no desktop case of their own. The application info is set
 * before any service is provided.
 */
#include "platform/services/desktop_services.hpp"

#include <sys/utsname.h>

#include "engine/core/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "platform/services/desktop_consent.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/foundation/guid.hpp"
#include "sdk/services/identity/device_identifiers.hpp"
#include "sdk/services/push/push_notifications.hpp"
#include "sdk/services/store_review/store_review.hpp"

namespace Platform {
namespace {

// Both requests complete with no id rather than an empty or invented one.
class NoAdvertisingIds final : public TavrinCorvel::IAdvertisingIdService {
    Task<std::optional<std::string>> RequestAdvertisingId() override { co_return std::nullopt; }
    Task<std::optional<std::string>> RequestVendorId() override { co_return std::nullopt; }
};

class NoPushService final : public TavrinCorvel::IPushService {
    // Reports failure through its result and doesn't throw, so the caller's start-up can go on.
    Task<bool> StartAsync() override {
        Log::Error("Push notifications are unavailable on the desktop.");
        co_return false;
    }

    void EnableTokenRegistrationOnStart() override {}
};

class NoStoreReview final : public Tavrin::IStoreReview {
    Task<std::optional<Tavrin::ReviewInfo>> RequestReviewFlow() override {
        Log::Info("Store reviews are unavailable on the desktop.");
        co_return std::nullopt;
    }

    // `RequestReviewFlow` never hands out a `ReviewInfo`, so a caller that follows the usual order
    // doesn't get here.
    Task<bool> LaunchReviewFlow(Tavrin::ReviewInfo) override { co_return false; }
};

// Made up and kept with the player's data: the machine's own id would let a server link this game to other programs.
std::string DeviceIdentifier() {
    constexpr const char* kKey = "desktop_device_id";
    // An empty string stands for no id yet. The first run makes one and stores it, and later runs
    // read the same one back for as long as the store is kept.
    if (Store().GetString(kKey).empty()) Store().SetString(kKey, Tavrin::Guid::New().ToString());
    return Store().GetString(kKey);
}

Tavrin::ApplicationInfo DescribeApplication() {
    auto info = Tavrin::ApplicationInfo::FromRuntime();
    // Zeroed, so that if `uname` fails the fields read as empty strings and not as garbage.
    utsname system{};
    uname(&system);
    info.deviceOs = fmt::format("{} {}", system.sysname, system.release);
    // On a 64-bit Intel machine running Linux this gives "Desktop x86_64".
    info.deviceModel = fmt::format("Desktop {}", system.machine);
    info.deviceUniqueIdentifier = DeviceIdentifier();
    return info;
}

}  // namespace

void InstallDesktopServices() {
    Tavrin::ApplicationInfo::Initialize(DescribeApplication());

    Runtime& runtime = Runtime::Current();
    // One object serves both interfaces, so a consent request and a tracking request made together
    // share a single open form.
    const auto consent = std::make_shared<DesktopConsent>();
    runtime.Provide<TavrinCorvel::Privacy::IConsentPlatform>(consent);
    runtime.Provide<TavrinCorvel::Privacy::ITrackingPrompt>(consent);
    runtime.Provide<TavrinCorvel::IAdvertisingIdService>(std::make_shared<NoAdvertisingIds>());
    runtime.Provide<TavrinCorvel::IPushService>(std::make_shared<NoPushService>());
    runtime.Provide<Tavrin::IStoreReview>(std::make_shared<NoStoreReview>());
}

}  // namespace Platform
