#pragma once

#include <map>
#include <memory>
#include <vector>

#include "sdk/services/privacy/consent.hpp"

namespace ZizudaRovaz::TavrinCorvel::Privacy {

enum class AttPopupTiming;

/// Answers what the player has consented to, and runs the prompts. Main thread only.
class PrivacyService {
public:
    /// The running application's.
    static PrivacyService& Instance();

    Signal<> Initialized;
    Signal<ConsentKind, ConsentStatus> ConsentStatusChanged;

    /// Creates and starts the providers, once. Needs the configuration service.
    Task<> Initialize();
    bool IsInitialized() const { return isInitialized_; }

    /// Asks for every kind that is still undetermined.
    Task<> RequestAllConsents();

    /// A prompt that fails is logged, and the task succeeds.
    Task<> AskForConsent(ConsentKind kind);

    ConsentStatus GetConsentStatus(ConsentKind kind) const;
    bool RegionRequiresConsentManagement(ConsentKind kind) const;

    /// Lets the player change their mind. Completes when the form has closed and every change has been announced.
    Task<> ShowConsentManagement(ConsentKind kind);

private:
    void CreateProviders();
    IConsentProvider* FindProvider(ConsentKind kind) const;
    Task<> AskForTrackingConsentIfNeeded(AttPopupTiming timing);
    std::map<ConsentKind, ConsentStatus> AllStatuses() const;

    std::vector<std::shared_ptr<IConsentProvider>> providers_;
    bool initializationStarted_ = false;
    bool isInitialized_ = false;
    bool trackingConsentRequestedThisSession_ = false;
};

}  // namespace ZizudaRovaz::TavrinCorvel::Privacy
