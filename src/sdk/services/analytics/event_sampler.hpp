#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/services/config/serialization/config_members.hpp"

namespace re2 {
class RE2;
}

namespace ZizudaRovaz::TavrinCorvel {

struct EventSamplingInfo {
    std::optional<std::string> eventMatchRegex;  ///< RE2 syntax; found anywhere in the name.
    float sampling = 0;

    void Describe(Tavrin::Sdk::Configuration::ConfigMembers& members) {
        members.Add("event", eventMatchRegex);
        members.Add("sampling", sampling);
    }
};

/// The share of installs, from 0 to 1, that report an event. The first override that matches decides.
struct EventSamplingConfig {
    float defaultSampling = 1;
    std::vector<EventSamplingInfo> overrides{};
    bool disableSamplingInEditor = false;

    void Describe(Tavrin::Sdk::Configuration::ConfigMembers& members) {
        members.Add("default", defaultSampling);
        members.Add("override", overrides);
        members.Add("editor_disable_sampling", disableSamplingInEditor);
    }
};

struct AnalyticsSamplingConfig : EventSamplingConfig {
    static constexpr Tavrin::Sdk::Configuration::ConfigAttribute kConfig{"sdk-analytics-sampling"};
};

struct AttributionSamplingConfig : EventSamplingConfig {
    static constexpr Tavrin::Sdk::Configuration::ConfigAttribute kConfig{"sdk-attribution-sampling"};
};

/// Decides which events this install reports. An install always rolls the same number, and the decision for a name
/// stands for as long as the sampler does.
class EventSampler {
public:
    explicit EventSampler(std::string_view installId);

    bool IsEventDiscarded(const std::string& name, const EventSamplingConfig& config);

private:
    float SamplingFor(const std::string& name, const EventSamplingConfig& config);
    const re2::RE2& Compiled(const std::string& pattern);

    double roll_;  ///< From 0 up to, but never, 1.
    std::map<std::string, bool> decisions_;
    std::map<std::string, std::shared_ptr<const re2::RE2>> patterns_;
};

}  // namespace ZizudaRovaz::TavrinCorvel
