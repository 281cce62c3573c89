#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/services/analytics/reporting_services.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// The SDK's own analytics service, which posts every event to the analytics server. Without a server it reports
/// itself ready and does nothing else.
class TavrinAnalyticsAdapter final : public AnalyticsBase, public Owner {
public:
    TavrinAnalyticsAdapter();
    ~TavrinAnalyticsAdapter() override;

    bool SupportsEditor() const override { return true; }
    void Initialize(std::function<void()> onInitialized) override;
    void TrackErrorEvent(const std::string& severity, const std::string& message) override;
    void TrackAdRevenue(const AdRevenueData& data) override;
    void TrackEvent(const AnalyticsEvent& event) override;

private:
    struct Pipeline;

    std::unique_ptr<Pipeline> pipeline_;  ///< Null without a server.
};

}  // namespace ZizudaRovaz::TavrinCorvel
