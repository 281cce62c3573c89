#pragma once

#include "sdk/prelude.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// The SDK's start-up. The first phase brings up configuration, logging, consent, the manifest and the identifiers;
/// the second (`SecondPhase`) everything that talks to the outside. Failures are logged, and never reach the game.
class CoreInitializer {
public:
    /// Raised once when the first phase ends, well or badly.
    static inline Signal<> FirstInitializationPhaseCompleted;
    static bool IsFirstInitializationPhaseCompleted();

    static Task<> FirstInitializationPhaseAsync();
    static Task<> SecondInitializationPhaseAsync();

    /// Whether the first phase succeeded. May be awaited before that has begun.
    static Task<bool> GetFirstInitializationPhaseResultAsync();
};

class CoreAutomaticInitialize {
public:
    /// Registers the SDK's plug-in classes and makes the runtime call `Initialize` before its first scene.
    static void Install();

    static Task<> Initialize();
};

}  // namespace ZizudaRovaz::TavrinCorvel
