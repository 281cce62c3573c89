#pragma once

#include <functional>
#include <memory>

#include "sdk/services/startup/customer_support.hpp"
#include "sdk/services/startup/initialization_status.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// The second phase of start-up: remote variables, ads, analytics, attribution and customer support. A runtime
/// service, reached from outside through the bridge.
class SecondPhase : public Owner {
public:
    /// Waits for the first phase, and does nothing if that failed or this has been called before.
    Task<> Run();

    const InitializationStatus& Status() const { return status_; }

private:
    Task<> StartServices();
    void InitializeAnalytics();
    void StartSessionAnalytics();
    void OnApplicationPause(bool paused);
    void PushConsents();
    Task<> InitializeInternetConnectivityDependantComponents();
    Task<> OnRemoteVariablesReady();
    void InitializeCustomerSupport();
    std::function<void()> CompletionCallback();

    bool attempted_ = false;
    InitializationStatus status_;
    std::shared_ptr<ICustomerSupport> customerSupport_;
};

}  // namespace ZizudaRovaz::TavrinCorvel
