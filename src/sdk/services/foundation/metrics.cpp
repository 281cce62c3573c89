/*
 * Supplies the default metrics factory, whose counters and gauges drop what they are given, so
 * callers can record without testing for a missing backend.
 */
#include "sdk/services/foundation/metrics.hpp"

namespace Tavrin {
namespace {

class NoMetricRecorder final : public IMetricRecorder {
    void Record(double, const MetricLabels&) override {}
};

class NoMetricsRecorderFactory final : public IMetricRecorderFactory {
    std::shared_ptr<IMetricRecorder> CreateCounter(std::string_view, std::string_view, const MetricLabels&) override {
        return recorder_;
    }
    std::shared_ptr<IMetricRecorder> CreateGauge(std::string_view, std::string_view, const MetricLabels&) override {
        return recorder_;
    }

    // One instance serves all counters and gauges, since it keeps no state.
    std::shared_ptr<IMetricRecorder> recorder_ = std::make_shared<NoMetricRecorder>();
};

}  // namespace

IMetricRecorderFactory& IMetricRecorderFactory::Default() {
    // Built by the first call; the language makes concurrent first calls wait for it.
    static NoMetricsRecorderFactory factory;
    return factory;
}

}  // namespace Tavrin
