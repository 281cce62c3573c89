#pragma once

#include <vector>

#include "sdk/prelude.hpp"

namespace ZizudaRovaz::TavrinCorvel::Privacy {

enum class ConsentKind { TermsAndConditions = 0, Tracking = 1, AboveRequiredAge = 2, AdsTailoring = 3 };
enum class ConsentStatus { NotDetermined = 0, Denied = 1, Restricted = 2, Granted = 3 };

/// Only a refusal holds data back: where nobody could be asked, the status stays undetermined.
constexpr bool IsGrantedOrUndetermined(ConsentStatus status) {
    return status == ConsentStatus::Granted || status == ConsentStatus::NotDetermined;
}

struct Consent {
    ConsentKind kind;
    ConsentStatus status;
};

/// Obtains and remembers some kinds of consent. Implementations are found through `ReflectionUtility`.
class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;

    virtual std::vector<ConsentKind> SupportedConsents() const = 0;
    virtual Task<> Initialize() = 0;

    /// A kind that does not apply to this player counts as granted.
    virtual bool IsConsentApplicable(ConsentKind kind) const = 0;

    virtual Task<std::vector<Consent>> AskForConsent() = 0;
    virtual ConsentStatus GetConsentStatus(ConsentKind kind) const = 0;
    virtual bool IsConsentManagementAvailable(ConsentKind kind) const = 0;

    /// Completes when the form has closed.
    virtual Task<> OpenConsentManagement(ConsentKind kind) = 0;
};

}  // namespace ZizudaRovaz::TavrinCorvel::Privacy
