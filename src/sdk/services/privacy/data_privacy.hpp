#pragma once

#include "sdk/prelude.hpp"

namespace ZizudaRovaz::TavrinCorvel::DataPrivacy {

/// What the game's privacy button uses. Every answer is false until the privacy service is initialised.
class Manager {
public:
    /// The running application's.
    static Manager& Instance();

    /// Whether the player's region requires a way to manage consent.
    static bool IsGdprProtectedRegion();

    Signal<> OnShow;
    Signal<> OnDismiss;

    /// Opens the consent form, and completes when it has closed. Never fails, and need not be awaited.
    Task<> ShowDataPrivacySettings();

    bool IsAboveRequiredAge() const;
    bool IsTermsAndConditionsAccepted() const;
    bool IsAnalyticsGranted() const;
    bool IsTailoredAdsGranted() const;

    /// Does nothing: start-up asks for consent by itself.
    void Show() {}
};

enum class AttAuthorizationStatus { Authorized = 0, Denied = 1, NotDetermined = 2, Restricted = 3 };

/// The older view of the privacy service.
class PrivacyInformation {
public:
    static void Initialize();

    static bool IsPlayerInDataProtectedRegion() { return Manager::IsGdprProtectedRegion(); }
    static bool UserGaveTrackingConsent() { return Manager::Instance().IsTailoredAdsGranted(); }

    static inline Signal<AttAuthorizationStatus> AttAuthorizationStatusChanged;
    static inline Signal<bool> UserGivenTrackingConsentChanged;
};

}  // namespace ZizudaRovaz::TavrinCorvel::DataPrivacy
