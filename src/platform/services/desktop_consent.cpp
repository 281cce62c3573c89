/*
 * Decides from the device's region whether consent is needed, and keeps the answer in the
 * key-value store, where a missing key means that the player hasn't answered. The tracking status
 * is worked out from these two facts at each call, so it can't drift from the stored choice.
 */
#include "platform/services/desktop_consent.hpp"

#include <algorithm>
#include <string_view>

#include "engine/storage/key_value_store.hpp"
#include "engine/text/numbers.hpp"
#include "platform/services/consent_form.hpp"

namespace Platform {
namespace {

using TavrinCorvel::Privacy::ConsentStatus;

constexpr const char* kChoiceKey = "desktop_consent_granted";

constexpr std::string_view kProtectedRegions[] = {
    // The European Union.
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
    "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK",
    // Its territories that have a code of their own.
    "AX", "GF", "GP", "MF", "MQ", "RE", "YT",
    // The rest of the European Economic Area, the United Kingdom and Switzerland.
    "IS", "LI", "NO", "GB", "CH"};

}  // namespace

bool DesktopConsent::IsConsentRequired() const {
    return std::ranges::count(kProtectedRegions, Culture::Device().region) > 0;
}

std::optional<bool> DesktopConsent::AdsTailoringChoice() const {
    if (!Store().HasKey(kChoiceKey)) return std::nullopt;
    return Store().GetInt(kChoiceKey) == 1;
}

Task<> DesktopConsent::ShowConsentForm() {
    // The task starts out default-made, and must count as done then for the first call to open a
    // form.
    if (openForm_.IsDone()) openForm_ = AskAndRemember();
    return openForm_;
}

ConsentStatus DesktopConsent::TrackingStatus() const {
    // Comes first, so outside the listed regions even a stored refusal yields `Granted`.
    if (!IsConsentRequired()) return ConsentStatus::Granted;
    const std::optional<bool> choice = AdsTailoringChoice();
    if (!choice) return ConsentStatus::NotDetermined;
    return *choice ? ConsentStatus::Granted : ConsentStatus::Denied;
}

Task<> DesktopConsent::AskAndRemember() {
    const Task<bool> answer = OpenConsentForm(Culture::Device().language, AdsTailoringChoice());
    // Nothing is stored until the form is answered, so quitting while it is open leaves any
    // earlier choice as it was.
    const bool accepted = co_await answer;
    Store().SetInt(kChoiceKey, accepted ? 1 : 0);
}

}  // namespace Platform
