/*
 * Answers consent questions by asking optional runtime services on each call, so neither provider
 * keeps a status of its own. The form-based provider derives its three kinds from one yes or no,
 * while the tracking provider passes on the prompt's own status. Both ask by running the
 * platform's dialog and then reading the statuses back through `ConsentsOf`.
 */
#include "sdk/services/privacy/consent_providers.hpp"

#include "engine/core/runtime.hpp"
#include "sdk/services/config/config.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/privacy/consent_platform.hpp"
#include "sdk/services/privacy/privacy_config.hpp"

namespace ZizudaRovaz::TavrinCorvel::Privacy {
namespace {

std::vector<Consent> ConsentsOf(const IConsentProvider& provider) {
    std::vector<Consent> consents;
    for (const ConsentKind kind : provider.SupportedConsents())
        consents.push_back({kind, provider.GetConsentStatus(kind)});
    return consents;
}

}  // namespace

std::vector<ConsentKind> GoogleUmpConsentProvider::SupportedConsents() const {
    return {ConsentKind::TermsAndConditions, ConsentKind::AboveRequiredAge, ConsentKind::AdsTailoring};
}

bool GoogleUmpConsentProvider::IsConsentApplicable(ConsentKind) const {
    const auto* platform = FindService<IConsentPlatform>();
    return platform != nullptr && platform->IsConsentRequired();
}

Task<std::vector<Consent>> GoogleUmpConsentProvider::AskForConsent() {
    // Any of the three kinds would do here, since the applicability check behind the form ignores
    // its argument.
    co_await OpenConsentManagement(ConsentKind::AdsTailoring);
    co_return ConsentsOf(*this);
}

ConsentStatus GoogleUmpConsentProvider::GetConsentStatus(ConsentKind kind) const {
    // This comes before the platform lookup, so the editor reports granted with or without a
    // platform service.
    if (ApplicationInfo::Current().isEditor) return ConsentStatus::Granted;
    const auto* platform = FindService<IConsentPlatform>();
    const std::optional<bool> choice = platform != nullptr ? platform->AdsTailoringChoice() : std::nullopt;
    if (!choice) return ConsentStatus::NotDetermined;
    // The ads choice decides only AdsTailoring; the other kinds are granted by the form having
    // been answered. A choice of false gives Denied for AdsTailoring but Granted for
    // TermsAndConditions.
    return kind != ConsentKind::AdsTailoring || *choice ? ConsentStatus::Granted : ConsentStatus::Denied;
}

Task<> GoogleUmpConsentProvider::OpenConsentManagement(ConsentKind kind) {
    // The check is also false when there is no platform, so `Service` is reached only after the
    // lookup has found one.
    if (IsConsentApplicable(kind)) co_await Service<IConsentPlatform>().ShowConsentForm();
}

Task<std::vector<Consent>> TrackingConsentProvider::AskForConsent() {
    if (auto* prompt = FindService<ITrackingPrompt>()) {
        const auto config = Sdk::Configuration::Config::GetHandle<PrivacyConfig>();
        co_await prompt->RequestTracking(config->Config().appTrackingTransparencySettings.popupMessage);
    }
    co_return ConsentsOf(*this);
}

ConsentStatus TrackingConsentProvider::GetConsentStatus(ConsentKind) const {
    const auto* prompt = FindService<ITrackingPrompt>();
    return prompt != nullptr ? prompt->TrackingStatus() : ConsentStatus::NotDetermined;
}

}  // namespace ZizudaRovaz::TavrinCorvel::Privacy
