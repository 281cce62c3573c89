/*
 * Translates the privacy service's kinds and statuses into the yes-or-no answers and signals that
 * game code uses. Queries go straight to `PrivacyService` and nothing is cached here. Changes
 * travel the other way: `PrivacyInformation::Initialize` connects one handler, which turns each
 * status change into the matching older signal.
 */
#include "sdk/services/privacy/data_privacy.hpp"

#include "engine/core/runtime.hpp"
#include "sdk/services/foundation/errors.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/privacy/privacy_service.hpp"

namespace ZizudaRovaz::TavrinCorvel::DataPrivacy {
namespace {

using Privacy::ConsentKind;
using Privacy::ConsentStatus;
using Privacy::PrivacyService;

// Stricter than `IsGrantedOrUndetermined`: a status that is still undetermined answers false here.
bool IsGranted(ConsentKind kind) {
    const PrivacyService& service = PrivacyService::Instance();
    return service.IsInitialized() && service.GetConsentStatus(kind) == ConsentStatus::Granted;
}

// The two enums number their members differently, so a cast would be wrong: Granted is 3, which is
// Restricted on the other side, while Authorized is 0.
AttAuthorizationStatus ToAuthorizationStatus(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotDetermined:
            return AttAuthorizationStatus::NotDetermined;
        case ConsentStatus::Denied:
            return AttAuthorizationStatus::Denied;
        case ConsentStatus::Restricted:
            return AttAuthorizationStatus::Restricted;
        case ConsentStatus::Granted:
            return AttAuthorizationStatus::Authorized;
    }
    throw ArgumentOutOfRangeException("status");
}

void OnConsentStatusChanged(ConsentKind kind, ConsentStatus status) {
    switch (kind) {
        case ConsentKind::Tracking:
            PrivacyInformation::AttAuthorizationStatusChanged.Emit(ToAuthorizationStatus(status));
            return;
        case ConsentKind::AdsTailoring:
            // What this signal calls tracking consent is the AdsTailoring kind, in line with
            // `UserGaveTrackingConsent`. The Tracking kind goes out through the authorisation
            // signal above.
            PrivacyInformation::UserGivenTrackingConsentChanged.Emit(status == ConsentStatus::Granted);
            return;
        case ConsentKind::TermsAndConditions:
        case ConsentKind::AboveRequiredAge:
            return;
    }
    throw ArgumentOutOfRangeException("kind");
}

}  // namespace

Manager& Manager::Instance() { return Service<Manager>(); }

bool Manager::IsGdprProtectedRegion() {
    const PrivacyService& service = PrivacyService::Instance();
    return service.IsInitialized() && service.RegionRequiresConsentManagement(ConsentKind::AdsTailoring);
}

Task<> Manager::ShowDataPrivacySettings() {
    // Leaving here raises neither signal. Past this point OnShow is followed by OnDismiss even if
    // the form fails, because the exception is caught and logged between them.
    if (!PrivacyService::Instance().IsInitialized()) co_return;
    OnShow.Emit();
    try {
        co_await PrivacyService::Instance().ShowConsentManagement(ConsentKind::AdsTailoring);
    } catch (...) {
        LoggerFactory::Create<Manager>()->LogError(std::current_exception());
    }
    OnDismiss.Emit();
}

bool Manager::IsAboveRequiredAge() const { return IsGranted(ConsentKind::AboveRequiredAge); }
bool Manager::IsTermsAndConditionsAccepted() const { return IsGranted(ConsentKind::TermsAndConditions); }
bool Manager::IsAnalyticsGranted() const { return IsGranted(ConsentKind::Tracking); }
bool Manager::IsTailoredAdsGranted() const { return IsGranted(ConsentKind::AdsTailoring); }

void PrivacyInformation::Initialize() {
    // `PrivacyService::Initialize` makes this call after its providers have started and before it
    // announces `Initialized`. It skips the call when the service is switched off, and then no
    // status change reaches the older signals.
    PrivacyService::Instance().ConsentStatusChanged.Connect(Forever(), OnConsentStatusChanged);
}

}  // namespace ZizudaRovaz::TavrinCorvel::DataPrivacy
