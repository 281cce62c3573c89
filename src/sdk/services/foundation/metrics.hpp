/*
 * Declares how code reports measurements: a factory makes a recorder for a named counter or gauge,
 * and the recorder then takes values, each with labels of its own. The overloads that leave out
 * labels or the unit forward to the virtual ones, so an implementation overrides just those.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavrin {

/// A name with, at most, a text or a flag.
struct MetricLabel {
    explicit MetricLabel(std::string name) : name(std::move(name)) {}
    MetricLabel(std::string name, bool value) : name(std::move(name)), boolValue(value) {}
    MetricLabel(std::string name, std::string value) : name(std::move(name)), stringValue(std::move(value)) {}
    // Without this overload a string literal would become a flag, since the built-in conversion
    // from pointer to bool wins over the one to std::string.
    MetricLabel(std::string name, const char* value) : MetricLabel(std::move(name), std::string(value)) {}

    std::string name;
    std::optional<std::string> stringValue;
    std::optional<bool> boolValue;
};

using MetricLabels = std::vector<MetricLabel>;

class IMetricRecorder {
public:
    virtual ~IMetricRecorder() = default;
    virtual void Record(double value, const MetricLabels& labels) = 0;
    // A class that overrides the other Record hides this one, so call it through the interface.
    void Record(double value) { Record(value, {}); }
};

class IMetricRecorderFactory {
public:
    /// Hands out recorders that record nothing.
    static IMetricRecorderFactory& Default();

    virtual ~IMetricRecorderFactory() = default;

    virtual std::shared_ptr<IMetricRecorder> CreateCounter(std::string_view metricName, std::string_view unit,
                                                           const MetricLabels& labels) = 0;
    virtual std::shared_ptr<IMetricRecorder> CreateGauge(std::string_view metricName, std::string_view unit,
                                                         const MetricLabels& labels) = 0;
    std::shared_ptr<IMetricRecorder> CreateGauge(std::string_view metricName, const MetricLabels& labels) {
        return CreateGauge(metricName, {}, labels);
    }
};

}  // namespace Tavrin
