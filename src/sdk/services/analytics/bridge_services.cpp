/*
 * Makes the reporting services found by reflection, wraps each in its sampling class and hands the
 * two lists to the rest of the SDK. Both lists sit in one runtime service, so the first call for
 * either of them creates both, and later calls reuse the same instances.
 */
#include "sdk/services/analytics/bridge_services.hpp"

#include "engine/core/runtime.hpp"
#include "sdk/services/analytics/sampled_services.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

template <class Interface, class Wrapper>
std::vector<std::shared_ptr<Interface>> CreateSampled() {
    std::vector<std::shared_ptr<Interface>> services;
    for (const auto& service : ReflectionUtility::CreateAll<Interface>()) {
        // The service itself is asked before it is wrapped; in the editor, one without support
        // never enters the list, so no later call reaches it.
        if (ApplicationInfo::Current().isEditor && !service->SupportsEditor()) continue;
        services.push_back(std::make_shared<Wrapper>(service));
    }
    return services;
}

struct ServiceLists {
    std::vector<std::shared_ptr<IAnalytics>> analytics = CreateSampled<IAnalytics, AnalyticsWithSampling>();
    std::vector<std::shared_ptr<IAttribution>> attributions = CreateSampled<IAttribution, AttributionWithSampling>();
};

}  // namespace

const std::vector<std::shared_ptr<IAnalytics>>& TavrinBridgeServices::Analytics() {
    return Service<ServiceLists>().analytics;
}

const std::vector<std::shared_ptr<IAttribution>>& TavrinBridgeServices::Attributions() {
    return Service<ServiceLists>().attributions;
}

// Taking the sizes is what forces the lists into being; calling it again only counts.
int TavrinBridgeServices::InstantiateServices() { return static_cast<int>(Analytics().size() + Attributions().size()); }

void TavrinBridgeServices::ForEach(const std::function<void(IReportingService&)>& visit) {
    for (const auto& service : Attributions()) visit(*service);
    for (const auto& service : Analytics()) visit(*service);
}

void TavrinBridgeServices::TrackAttributionEvent(const std::string& name, const EventData& parameters) {
    // Each wrapper decides on its own whether the event passes its sampling.
    for (const auto& service : Attributions()) service->TrackEvent(name, parameters);
}

}  // namespace ZizudaRovaz::TavrinCorvel
