#pragma once

#include <optional>
#include <string>

#include "sdk/services/privacy/consent.hpp"

namespace ZizudaRovaz::TavrinCorvel::Privacy {

/// The platform's consent management: its form, its memory of the answer and its knowledge of the region.
/// Provided to the runtime as a service; without one, no consent is required.
class IConsentPlatform {
public:
    virtual ~IConsentPlatform() = default;

    virtual bool IsConsentRequired() const = 0;

    /// None until the form has been answered.
    virtual std::optional<bool> AdsTailoringChoice() const = 0;

    /// Completes when the player has answered.
    virtual Task<> ShowConsentForm() = 0;
};

/// The platform's prompt for permission to track. A runtime service; without one, tracking stays undetermined.
class ITrackingPrompt {
public:
    virtual ~ITrackingPrompt() = default;
    virtual ConsentStatus TrackingStatus() const = 0;
    virtual Task<> RequestTracking(std::string message) = 0;
};

}  // namespace ZizudaRovaz::TavrinCorvel::Privacy
