/*
 * Starts the services that need a successful first phase. `Run` awaits that result, then
 * `StartServices` loads the remote variables, creates the bridge services and starts analytics,
 * while a detached task waits for the network before it starts ads, attribution and customer
 * support. Analytics and attribution services report to `status_` through a shared callback, and
 * its completion event triggers the first push of consents.
 */
#include "sdk/services/startup/second_phase.hpp"

#include <utility>

#include "engine/core/runtime.hpp"
#include "sdk/ads/ad_units.hpp"
#include "sdk/services/analytics/analytics_helper.hpp"
#include "sdk/services/analytics/bridge_services.hpp"
#include "sdk/services/analytics/player_monetization_profile.hpp"
#include "sdk/services/attribution/attribution_event_counter.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/events/events.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/foundation/network_information.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"
#include "sdk/services/logging/logger.hpp"
#include "sdk/services/privacy/privacy_service.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"
#include "sdk/services/startup/core_initializer.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

constexpr std::chrono::milliseconds kConnectivityPollInterval{3000};

std::shared_ptr<ILogger> Logger() { return LoggerFactory::Create<TavrinBridge>(); }

// Returns null when nothing is registered for the interface; with several types, only the first
// listed is created.
template <class Interface>
std::shared_ptr<Interface> CreateFirst() {
    const auto types = ReflectionUtility::GetImplementingTypes<Interface>();
    return types.empty() ? nullptr : ReflectionUtility::CreateInstance<Interface>(types.front());
}

// One service that cannot start must not keep the others down.
void InitializeGuarded(auto& service, const auto&... arguments) {
    try {
        service.Initialize(arguments...);
    } catch (...) {
        Logger()->LogError("Exception initializing " + FullTypeName(typeid(service)), std::current_exception());
    }
}

}  // namespace

Task<> SecondPhase::Run() {
    // The flag is set before the first await, so a second call returns at once, even while the
    // first is still running. A failed attempt is not repeated.
    if (std::exchange(attempted_, true)) co_return;
    const bool firstPhaseSucceeded = co_await CoreInitializer::GetFirstInitializationPhaseResultAsync();
    if (!firstPhaseSucceeded) co_return;
    try {
        co_await StartServices();
        Logger()->LogInfo("Tavrin SDK initialization completed.");
    } catch (...) {
        Logger()->LogError("Tavrin SDK second phase of initialization failed.", std::current_exception());
    }
}

Task<> SecondPhase::StartServices() {
    co_await Ostrand::Config::Initialize();
    if (auto ads = CreateFirst<Sdk::Ads::IAdverts>()) Runtime::Current().Provide(std::move(ads));
    Service<PlayerMonetizationProfile>();
    // Connected before any service can report, so the event cannot be missed.
    Events::onInitialized.Connect(*this, &SecondPhase::PushConsents);
    // The privacy button can withdraw what the services were told at the start.
    Privacy::PrivacyService::Instance().ConsentStatusChanged.Connect(*this, [this](auto, auto) {
        // An earlier change needs no push of its own, because the push on completion reads the
        // statuses of that moment.
        if (status_.IsInitialized()) PushConsents();
    });
    // Must come before any service starts: with the total still 0, the first report would count 1,
    // which is not below 0, and complete at once.
    status_.SetComponentsToInitialize(TavrinBridgeServices::InstantiateServices());
    InitializeAnalytics();
    StartSessionAnalytics();
    // Detached, so being offline does not hold up the rest of start-up.
    Detach(InitializeInternetConnectivityDependantComponents());
    Runtime::Current().pauseChanged.Connect(*this, &SecondPhase::OnApplicationPause);
}

// The callback keeps a plain `this`, so this object must outlive each service that holds one.
std::function<void()> SecondPhase::CompletionCallback() {
    return [this] { status_.OnInnerComponentInitialized(); };
}

void SecondPhase::InitializeAnalytics() {
    if (TavrinBridgeServices::Analytics().empty()) {
        Logger()->LogInfo(ApplicationInfo::Current().isEditor
                              ? "No analytics service found or it's not supported in the editor."
                              : "No analytics service found.");
    }
    // A service that throws before it reports is missing from the count; the grace period then
    // completes initialisation without it.
    for (const auto& service : TavrinBridgeServices::Analytics()) InitializeGuarded(*service, CompletionCallback());
}

void SecondPhase::StartSessionAnalytics() {
    auto& helper = Service<Tracked::AnalyticsHelper>();
    Bridge().WhenInitialized([&helper] { helper.Start(); });
    // A window can close without having paused first, and its session ends just the same.
    Runtime::Current().quitting.Connect(*this, [&helper] {
        // If the application is already paused, the helper has been told through
        // `OnApplicationPause`, so it is not told twice.
        if (!Runtime::Current().IsPaused()) helper.OnApplicationPause(true);
    });
}

void SecondPhase::OnApplicationPause(bool paused) {
    Service<Tracked::AnalyticsHelper>().OnApplicationPause(paused);
    TavrinBridgeServices::ForEach([paused](IReportingService& service) { service.OnApplicationPause(paused); });
}

void SecondPhase::PushConsents() {
    using Privacy::ConsentKind;
    // Only the first push comes from this event; later ones come from consent changes. Each push
    // sends all four kinds, not just the one that changed.
    Events::onInitialized.Disconnect(*this, &SecondPhase::PushConsents);
    const auto push = [](ConsentKind kind, void (IReportingService::*set)(bool)) {
        const bool granted =
            Privacy::IsGrantedOrUndetermined(Privacy::PrivacyService::Instance().GetConsentStatus(kind));
        TavrinBridgeServices::ForEach([&](IReportingService& service) { (service.*set)(granted); });
    };
    push(ConsentKind::AboveRequiredAge, &IReportingService::SetUserIsAboveRequiredAge);
    push(ConsentKind::TermsAndConditions, &IReportingService::SetTermsAndConditionsAcceptance);
    push(ConsentKind::Tracking, &IReportingService::SetAnalyticsTrackingConsentGranted);
    push(ConsentKind::AdsTailoring, &IReportingService::SetTailoredAdsConsentGranted);
}

Task<> SecondPhase::InitializeInternetConnectivityDependantComponents() {
    while (!INetworkInformation::Default().IsNetworkReachable()) co_await Delay(kConnectivityPollInterval);
    // Detached, so that slow ads delay neither customer support nor the start of the grace period.
    Detach(OnRemoteVariablesReady());
    InitializeCustomerSupport();
    // Starts only once the network is reachable, so time spent offline does not use up the grace
    // period.
    status_.StartInitializationGracePeriod();
}

// Attribution waits for the ads to finish starting. Their failure is caught separately, so
// attribution starts even if ads fail or there are none.
Task<> SecondPhase::OnRemoteVariablesReady() {
    try {
        if (Ads() != nullptr) co_await Ads()->InitializeAsync();
    } catch (...) {
        Logger()->LogError(std::current_exception());
    }
    for (const auto& service : TavrinBridgeServices::Attributions()) InitializeGuarded(*service, CompletionCallback());
    AttributionEventCounter::Initialize();
}

// Customer support gets no completion callback, so `status_` does not count it.
void SecondPhase::InitializeCustomerSupport() {
    customerSupport_ = CreateFirst<ICustomerSupport>();
    if (customerSupport_) InitializeGuarded(*customerSupport_);
}

}  // namespace ZizudaRovaz::TavrinCorvel
