/*
 * Puts four fixed questions to the platform's store service and gathers the answers under event
 * keys. A missing service and a missing answer take the same path, a log line and no key in the
 * result, so the caller gets between zero and four values.
 */
#include "sdk/services/analytics_backend/store_source.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/core/runtime.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

ZizudaRovaz::TavrinCorvel::EventData ReadStoreSource() {
    constexpr std::pair<const char*, const char*> kQueries[] = {{"installing_pckg", "GetInstallingPackageName"},
                                                                {"initiating_pckg", "GetInitiatingPackageName"},
                                                                {"originating_pckg", "GetOriginatingPackageName"},
                                                                {"pckg_source", "GetPackageSource"}};
    IStoreSource* source = Engine::FindService<IStoreSource>();
    ZizudaRovaz::TavrinCorvel::EventData values;
    for (const auto& [key, method] : kQueries) {
        // Without a service the condition yields `std::nullopt`, so `Query` is not called on a
        // null pointer and all four keys are logged.
        if (const auto value = source ? source->Query(method) : std::nullopt) {
            values.Set(key, *value);
        } else {
            LoggerFactory::Create<IStoreSource>()->LogInfo(fmt::format("Unable to get {} by calling {}", key, method));
        }
    }
    return values;
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
