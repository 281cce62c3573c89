#pragma once

#include "sdk/prelude.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// Holds start-up back, without a time limit, before it asks for consent. Found through `ReflectionUtility`.
class ISdkInitializationSemaphore {
public:
    virtual ~ISdkInitializationSemaphore() = default;
    virtual Task<> WaitUntilReady() = 0;
};

/// Waits for the splash animation, in a build that has the scene "TavrinSplash".
class InitializationSemaphore final : public ISdkInitializationSemaphore {
public:
    static void SetAnimationCompleted();
    Task<> WaitUntilReady() override;
};

}  // namespace ZizudaRovaz::TavrinCorvel
