#pragma once

#include <atomic>
#include <chrono>

#include "sdk/prelude.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// Counts the services that have come up, and raises `Events::onInitialized` once: when all have, or when the grace
/// period ends.
class InitializationStatus {
public:
    static constexpr std::chrono::milliseconds kGracePeriod{5000};

    void SetComponentsToInitialize(int total);

    /// May be called from any thread; the event is still raised on the main one.
    void OnInnerComponentInitialized();

    void StartInitializationGracePeriod();

    bool IsInitialized() const { return initialized_; }

private:
    Task<> AwaitGracePeriod();
    void Complete();

    std::atomic<int> totalComponentsToInitialize_ = 0;
    std::atomic<int> initializedComponents_ = 0;
    bool initialized_ = false;
};

}  // namespace ZizudaRovaz::TavrinCorvel
