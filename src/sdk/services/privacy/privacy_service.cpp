/*
 * Routes each consent question to the first provider that supports the kind, and announces the
 * answers through `ConsentStatusChanged`. `Initialize` has to run first, since without providers
 * every kind is undetermined and no prompt can be shown. `RequestAllConsents` then walks the kinds
 * in a fixed order with two possible places for the tracking prompt, while `ShowConsentManagement`
 * compares statuses before and after the form.
 */
#include "sdk/services/privacy/privacy_service.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/runtime.hpp"
#include "sdk/services/config/config.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/privacy/data_privacy.hpp"
#include "sdk/services/privacy/privacy_config.hpp"

namespace ZizudaRovaz::TavrinCorvel::Privacy {
namespace {

// Indexed by the value of `ConsentKind`, and its size also bounds the loop in `AllStatuses`. A new
// kind needs its name here at the matching position.
constexpr std::array kKindNames = {"TermsAndConditions", "Tracking", "AboveRequiredAge", "AdsTailoring"};

std::shared_ptr<ILogger> Logger() { return LoggerFactory::Create<PrivacyService>(); }

PrivacyConfig CurrentConfig() { return Sdk::Configuration::Config::GetHandle<PrivacyConfig>()->Config(); }

}  // namespace

PrivacyService& PrivacyService::Instance() { return Service<PrivacyService>(); }

Task<> PrivacyService::Initialize() {
    // The flag is set before the first wait, so an overlapping call returns at once, possibly
    // before `IsInitialized` is true. `Initialized` marks the real end.
    if (std::exchange(initializationStarted_, true)) co_return;
    // When switched off, the service still becomes initialised, but with no providers.
    if (CurrentConfig().enablePrivacyService) {
        CreateProviders();
        for (const auto& provider : providers_) co_await provider->Initialize();
        DataPrivacy::PrivacyInformation::Initialize();
    }
    isInitialized_ = true;
    Initialized.Emit();
}

Task<> PrivacyService::RequestAllConsents() {
    co_await AskForTrackingConsentIfNeeded(AttPopupTiming::BeforeAdsTailoringConsent);
    co_await AskForConsent(ConsentKind::TermsAndConditions);
    co_await AskForConsent(ConsentKind::AboveRequiredAge);
    co_await AskForConsent(ConsentKind::AdsTailoring);
    // Does nothing if the first slot has already asked, because the session flag is then set.
    co_await AskForTrackingConsentIfNeeded(AttPopupTiming::AfterAdsTailoringConsent);
}

Task<> PrivacyService::AskForConsent(ConsentKind kind) {
    // A kind that does not apply reads as granted, so it leaves here without a prompt.
    if (GetConsentStatus(kind) != ConsentStatus::NotDetermined) co_return;
    IConsentProvider* provider = FindProvider(kind);
    if (provider == nullptr) {
        Logger()->LogWarning(std::string("Cannot find any provider to obtain consent: ") +
                             kKindNames.at(static_cast<std::size_t>(kind)));
        co_return;
    }
    try {
        const std::vector<Consent> consents = co_await provider->AskForConsent();
        // The provider returns all its kinds, not just the one asked for. Once the form is
        // answered for TermsAndConditions, the requests for AboveRequiredAge and AdsTailoring find
        // a settled status and show nothing.
        for (const Consent& consent : consents) ConsentStatusChanged.Emit(consent.kind, consent.status);
    } catch (...) {
        Logger()->LogError(std::current_exception());
    }
}

ConsentStatus PrivacyService::GetConsentStatus(ConsentKind kind) const {
    const IConsentProvider* provider = FindProvider(kind);
    if (provider == nullptr) return ConsentStatus::NotDetermined;
    return provider->IsConsentApplicable(kind) ? provider->GetConsentStatus(kind) : ConsentStatus::Granted;
}

bool PrivacyService::RegionRequiresConsentManagement(ConsentKind kind) const {
    const IConsentProvider* provider = FindProvider(kind);
    return provider != nullptr && provider->IsConsentApplicable(kind) && provider->IsConsentManagementAvailable(kind);
}

Task<> PrivacyService::ShowConsentManagement(ConsentKind kind) {
    IConsentProvider* provider = FindProvider(kind);
    if (provider == nullptr) co_return;

    // One form can settle several kinds, and a withdrawal has to reach everyone who relies on the old answer.
    const auto before = AllStatuses();
    co_await provider->OpenConsentManagement(kind);
    for (const auto& [changedKind, status] : AllStatuses()) {
        // `at` cannot miss, since both maps hold every kind. If a yes to ads becomes a no, only
        // AdsTailoring differs and is announced, as Denied.
        if (status != before.at(changedKind)) ConsentStatusChanged.Emit(changedKind, status);
    }
}

void PrivacyService::CreateProviders() {
    for (const Type* type : ReflectionUtility::GetImplementingTypes<IConsentProvider>()) {
        // Caught per type, so one provider that cannot be created does not cost the others.
        try {
            providers_.push_back(ReflectionUtility::CreateInstance<IConsentProvider>(type));
        } catch (...) {
            Logger()->LogError("Could not create a consent provider type `" + type->fullName + "`",
                               std::current_exception());
        }
    }
}

IConsentProvider* PrivacyService::FindProvider(ConsentKind kind) const {
    for (const auto& provider : providers_) {
        if (std::ranges::count(provider->SupportedConsents(), kind) > 0) return provider.get();
    }
    return nullptr;
}

Task<> PrivacyService::AskForTrackingConsentIfNeeded(AttPopupTiming timing) {
    const AppTrackingTransparencySettings settings = CurrentConfig().appTrackingTransparencySettings;
    // A setting of AfterAdsTailoringConsent (10) skips the slot numbered 0. A setting of
    // BeforeAdsTailoringConsent (0) passes in both slots, and the session flag is what stops the
    // second prompt.
    if (settings.showPopupTiming > timing || trackingConsentRequestedThisSession_) co_return;

    // Denied and Restricted both count as declined; undetermined does not.
    const bool adsTailoringDeclined = !IsGrantedOrUndetermined(GetConsentStatus(ConsentKind::AdsTailoring));
    if (timing == AttPopupTiming::AfterAdsTailoringConsent && adsTailoringDeclined &&
        !settings.showPopupIfAdsTailoringConsentWasDeclined) {
        co_return;
    }
    // Set before the wait, so that a second call arriving while the prompt is open does not ask
    // again.
    trackingConsentRequestedThisSession_ = true;
    co_await AskForConsent(ConsentKind::Tracking);
}

std::map<ConsentKind, ConsentStatus> PrivacyService::AllStatuses() const {
    std::map<ConsentKind, ConsentStatus> statuses;
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        const auto kind = static_cast<ConsentKind>(i);
        statuses[kind] = GetConsentStatus(kind);
    }
    return statuses;
}

}  // namespace ZizudaRovaz::TavrinCorvel::Privacy
