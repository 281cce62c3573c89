#pragma once

#include "platform/prelude.hpp"
#include "sdk/services/privacy/consent_platform.hpp"

namespace Platform {

/// Consent on the desktop: one form, asked where the locale's region is in the EEA, the United Kingdom or
/// Switzerland. Its answer is kept in the key-value store, and decides tracking too.
class DesktopConsent final : public TavrinCorvel::Privacy::IConsentPlatform,
                             public TavrinCorvel::Privacy::ITrackingPrompt {
public:
    bool IsConsentRequired() const override;
    std::optional<bool> AdsTailoringChoice() const override;

    /// A call while the form is open waits for that same form.
    Task<> ShowConsentForm() override;

    TavrinCorvel::Privacy::ConsentStatus TrackingStatus() const override;
    Task<> RequestTracking(std::string) override { return ShowConsentForm(); }

private:
    Task<> AskAndRemember();

    Task<> openForm_;
};

}  // namespace Platform
