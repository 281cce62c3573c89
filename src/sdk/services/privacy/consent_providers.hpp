/*
 * Declares the two consent providers, which divide the four kinds between them without overlap.
 * `PrivacyService` picks a provider by its supported kinds, then uses applicability to decide
 * whether the stored status counts at all.
 */
#pragma once

#include "sdk/services/privacy/consent.hpp"

namespace ZizudaRovaz::TavrinCorvel::Privacy {

/// Terms, age and ads tailoring, all settled by the one form of the `IConsentPlatform`.
class GoogleUmpConsentProvider final : public IConsentProvider {
public:
    std::vector<ConsentKind> SupportedConsents() const override;
    // There is nothing to prepare, because each status is read from the platform when it is asked
    // for.
    Task<> Initialize() override { return {}; }
    bool IsConsentApplicable(ConsentKind kind) const override;
    Task<std::vector<Consent>> AskForConsent() override;
    ConsentStatus GetConsentStatus(ConsentKind kind) const override;
    bool IsConsentManagementAvailable(ConsentKind kind) const override { return IsConsentApplicable(kind); }
    Task<> OpenConsentManagement(ConsentKind kind) override;
};

/// Tracking, through the `ITrackingPrompt`.
class TrackingConsentProvider final : public IConsentProvider {
public:
    std::vector<ConsentKind> SupportedConsents() const override { return {ConsentKind::Tracking}; }
    Task<> Initialize() override { return {}; }
    // Being applicable everywhere, tracking is never reported as granted by default; the prompt's
    // status reaches the caller unchanged.
    bool IsConsentApplicable(ConsentKind) const override { return true; }
    Task<std::vector<Consent>> AskForConsent() override;
    ConsentStatus GetConsentStatus(ConsentKind kind) const override;
    // With this false, `RegionRequiresConsentManagement` is false for Tracking in every region.
    bool IsConsentManagementAvailable(ConsentKind) const override { return false; }
    Task<> OpenConsentManagement(ConsentKind) override { return {}; }
};

}  // namespace ZizudaRovaz::TavrinCorvel::Privacy
