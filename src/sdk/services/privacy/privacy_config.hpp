/*
 * Holds the settings that decide whether the privacy service creates providers and when tracking
 * is asked for. Each struct carries its defaults in its initialisers and lists its members in
 * `Describe`.
 */
#pragma once

#include <string>

#include "sdk/prelude.hpp"
#include "sdk/services/config/serialization/config_members.hpp"

namespace ZizudaRovaz::TavrinCorvel::Privacy {

// The order of the numbers matters: `PrivacyService` skips a slot whose number is below the
// configured one. The underlying type must stay int, because the service's header declares this
// enum ahead without naming one.
enum class AttPopupTiming { BeforeAdsTailoringConsent = 0, AfterAdsTailoringConsent = 10 };

// The argument only selects the overload. The names and numbers repeat the enumerators and have to
// change with them.
inline Sdk::Configuration::EnumNames EnumNamesOf(AttPopupTiming) {
    return {{"BeforeAdsTailoringConsent", 0}, {"AfterAdsTailoringConsent", 10}};
}

/// When and how the platform's tracking prompt is shown.
struct AppTrackingTransparencySettings {
    std::string popupMessage;
    AttPopupTiming showPopupTiming = AttPopupTiming::BeforeAdsTailoringConsent;
    // Consulted only in the slot after the ads question; the earlier slot asks regardless.
    bool showPopupIfAdsTailoringConsentWasDeclined = false;

    void Describe(Sdk::Configuration::ConfigMembers& members) {
        members.Add("PopupMessage", popupMessage);
        members.Add("ShowPopupTiming", showPopupTiming);
        members.Add("ShowPopupIfAdsTailoringConsentWasDeclined", showPopupIfAdsTailoringConsentWasDeclined);
    }
};

struct PrivacyConfig {
    static constexpr Sdk::Configuration::ConfigAttribute kConfig{"tavrin-privacy-config"};

    bool enablePrivacyService = true;  ///< On by default, so that a lost catalog does not skip the consent form.
    AppTrackingTransparencySettings appTrackingTransparencySettings;

    void Describe(Sdk::Configuration::ConfigMembers& members) {
        members.Add("EnablePrivacyService", enablePrivacyService);
        members.Add("AppTrackingTransparencySettings", appTrackingTransparencySettings);
    }
};

}  // namespace ZizudaRovaz::TavrinCorvel::Privacy
