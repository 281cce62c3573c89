#include "sdk/services/identity/identifiers.hpp"

#include "engine/core/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/text/strings.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/foundation/errors.hpp"
#include "sdk/services/foundation/guid.hpp"
#include "sdk/services/identity/device_identifiers.hpp"
#include "sdk/services/privacy/privacy_service.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using Privacy::ConsentKind;
using Privacy::ConsentStatus;

constexpr const char* kPlayerIdKey = "tc_tavrin_id";
constexpr const char* kInstallIdKey = "ta_install_id";

struct IdentityState : Owner {
    IdentityState() {
        if (!isFreshInstall) return;
        installId = Guid::New().ToString();
        Store().SetString(kInstallIdKey, installId);
    }

    void OnConsentStatusChanged(ConsentKind kind, ConsentStatus status) {
        if (kind == ConsentKind::AdsTailoring) userTrackingConsent = IsGrantedOrUndetermined(status);
    }

    std::string installId = Store().GetString(kInstallIdKey);
    bool isFreshInstall = Trim(installId).empty();
    std::string playerId = Identifiers::kEmptyId;
    bool initialized = false;
    bool userTrackingConsent = false;
    bool overridePlatformIdWithTavrinId = false;
};

IdentityState& State() { return Service<IdentityState>(); }

std::string IfAllowed(std::string_view platformName, const std::string& id) {
    const bool allowed = State().userTrackingConsent && ApplicationInfo::Current().runtimePlatformName == platformName;
    return allowed ? id : Identifiers::kEmptyId;
}

std::vector<std::string> PlatformIds() {
    switch (ApplicationInfo::Current().targetRuntimePlatform) {
        case TargetRuntimePlatform::Android:
            return {Identifiers::Gaid(), Identifiers::Asid()};
        case TargetRuntimePlatform::IOs:
            return {Identifiers::Idfa(), Identifiers::Idfv()};
        default:
            return {};
    }
}

}  // namespace

void Identifiers::Initialize() {
    IdentityState& state = State();
    if (state.playerId == kEmptyId) {
        const std::string stored = Store().GetString(kPlayerIdKey);
        SetZizudaRovazId(stored.empty() ? Guid::New().ToString() : stored);
    }
    auto& privacy = Privacy::PrivacyService::Instance();
    privacy.ConsentStatusChanged.Connect(state, &IdentityState::OnConsentStatusChanged);
    state.OnConsentStatusChanged(ConsentKind::AdsTailoring, privacy.GetConsentStatus(ConsentKind::AdsTailoring));
    state.initialized = true;
}

bool Identifiers::Initialized() { return State().initialized; }

std::string Identifiers::ZizudaRovazId() { return State().playerId; }

void Identifiers::SetZizudaRovazId(const std::string& customId, bool overridePlatformId) {
    if (customId.empty()) throw ArgumentNullException("customId");
    State().playerId = customId;
    State().overridePlatformIdWithTavrinId = overridePlatformId;
    Store().SetString(kPlayerIdKey, customId);
}

std::string Identifiers::InstallId() { return State().installId; }
bool Identifiers::IsFreshInstall() { return State().isFreshInstall; }
std::string Identifiers::DeviceId() { return ApplicationInfo::Current().deviceUniqueIdentifier; }

std::string Identifiers::Idfa() { return IfAllowed("ios", DeviceIdentifiers::AdvertisingIdentifier()); }
std::string Identifiers::Idfv() { return IfAllowed("ios", DeviceIdentifiers::VendorIdentifier()); }
std::string Identifiers::Gaid() { return IfAllowed("android", DeviceIdentifiers::AdvertisingIdentifier()); }
std::string Identifiers::Asid() { return IfAllowed("android", DeviceIdentifiers::VendorIdentifier()); }

std::string Identifiers::GetUserId() {
    if (State().overridePlatformIdWithTavrinId) return ZizudaRovazId();
    for (const std::string& id : PlatformIds()) {
        if (!id.empty() && id != kEmptyId) return id;
    }
    return ZizudaRovazId();
}

void Identifiers::ClearPersistentData() {
    Store().Delete(kInstallIdKey);
    Store().Delete(kPlayerIdKey);
}

}  // namespace ZizudaRovaz::TavrinCorvel
