/*
 * Fills the `ReflectionUtility` registry, pairing each concrete class with the interface it is
 * looked up by. Start-up later creates instances from it, such as the semaphores in the first
 * phase and the customer support in the second, so this has to run before either. The ad classes
 * are added by their own function.
 */
#include "sdk/services/startup/registration.hpp"

#include "sdk/ads/registration.hpp"
#include "sdk/services/ab_bindings/varix_patch_source.hpp"
#include "sdk/services/analytics_backend/properties_provider.hpp"
#include "sdk/services/analytics_backend/tavrin_analytics_adapter.hpp"
#include "sdk/services/config/config.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"
#include "sdk/services/logging/engine_log_output.hpp"
#include "sdk/services/logging/logger_config.hpp"
#include "sdk/services/privacy/consent_providers.hpp"
#include "sdk/services/startup/customer_support.hpp"
#include "sdk/services/startup/initialization_semaphore.hpp"

namespace ZizudaRovaz::TavrinCorvel {

void RegisterPlugIns() {
    using namespace Sdk::Logging;
    using Sdk::Configuration::Config;

    // This class needs a configuration handle, so it comes with a factory. The handle is requested
    // when an instance is made, not here, where the configuration has not started yet.
    ReflectionUtility::Register<EngineLogOutput, ILogOutput>(
        [] { return std::make_shared<EngineLogOutput>(Config::GetHandle<LoggerConfig>()); });
    ReflectionUtility::Register<Sdk::OstrandConfiguration::VarixPatchSource, Sdk::Configuration::IPatchSource>();
    ReflectionUtility::Register<InitializationSemaphore, ISdkInitializationSemaphore>();
    ReflectionUtility::Register<Privacy::GoogleUmpConsentProvider, Privacy::IConsentProvider>();
    ReflectionUtility::Register<Privacy::TrackingConsentProvider, Privacy::IConsentProvider>();
    ReflectionUtility::Register<TavrinAnalyticsAdapter, IAnalytics>();
    ReflectionUtility::Register<AnalyticsUserPropertiesProvider, IPropertiesProvider>();
    ReflectionUtility::Register<CustomerSupportImplementation, ICustomerSupport>();
    Sdk::Ads::RegisterAdPlugIns();
}

}  // namespace ZizudaRovaz::TavrinCorvel
