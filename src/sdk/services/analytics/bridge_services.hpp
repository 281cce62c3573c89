#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/analytics/reporting_services.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// One of each registered analytics and attribution service, behind its sampling. They are made on first use and last
/// as long as the runtime. Main thread only.
class TavrinBridgeServices {
public:
    static const std::vector<std::shared_ptr<IAnalytics>>& Analytics();
    static const std::vector<std::shared_ptr<IAttribution>>& Attributions();

    /// Answers how many there are.
    static int InstantiateServices();

    /// Visits the attribution services, then the analytics services.
    static void ForEach(const std::function<void(IReportingService&)>& visit);

    static void TrackAttributionEvent(const std::string& name, const EventData& parameters = {});
};

}  // namespace ZizudaRovaz::TavrinCorvel
