/*
 * Discards a share of events by comparing one fixed number per install with the sampling of the
 * event's name. The first question about a name finds its sampling through the overrides and
 * remembers the answer; compiled patterns are remembered likewise.
 */
#include "sdk/services/analytics/event_sampler.hpp"

#include <random>

#include <fmt/format.h>
#include <re2/re2.h>

#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

double RollFor(std::string_view installId) {
    std::seed_seq seed(installId.begin(), installId.end());
    // The generator's first output is a whole number below 2^32, so the division yields at least 0
    // and less than 1.
    return static_cast<double>(std::mt19937(seed)()) / 0x1p32;
}

}  // namespace

EventSampler::EventSampler(std::string_view installId) : roll_(RollFor(installId)) {}

bool EventSampler::IsEventDiscarded(const std::string& name, const EventSamplingConfig& config) {
    if (Tavrin::ApplicationInfo::Current().isEditor && config.disableSamplingInEditor) return false;
    if (name.empty()) return true;
    const auto [decision, isNew] = decisions_.try_emplace(name);
    // True means discard: a roll of 0.3 fails a sampling of 0.25 and passes 0.5. A config that
    // changes later affects only names not yet asked about.
    if (isNew) decision->second = roll_ > SamplingFor(name, config);
    return decision->second;
}

float EventSampler::SamplingFor(const std::string& name, const EventSamplingConfig& config) {
    for (const EventSamplingInfo& rule : config.overrides) {
        // A rule without a pattern is passed over, not taken as matching everything.
        if (rule.eventMatchRegex && RE2::PartialMatch(name, Compiled(*rule.eventMatchRegex))) return rule.sampling;
    }
    return config.defaultSampling;
}

const re2::RE2& EventSampler::Compiled(const std::string& pattern) {
    std::shared_ptr<const RE2>& compiled = patterns_[pattern];
    if (compiled) return *compiled;

    // An invalid pattern is kept too: it matches nothing, and is reported only once.
    compiled = std::make_shared<const RE2>(pattern, RE2::Quiet);
    if (!compiled->ok()) {
        Tavrin::LoggerFactory::Create<EventSampler>()->LogError(
            fmt::format("Skipping the sampling pattern '{}': {}", pattern, compiled->error()));
    }
    return *compiled;
}

}  // namespace ZizudaRovaz::TavrinCorvel
