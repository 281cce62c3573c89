/*
 * Checks each user property against the limits in `config` before it changes `values`. `Set` asks
 * `ObjectionTo` first, logs the text of an objection and leaves the map as it was, so a refused
 * value never replaces an accepted one.
 */
#include "sdk/services/analytics/analytics_properties.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <re2/re2.h>

#include "engine/text/strings.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {

bool AnalyticsProperties::Set(const std::string& name, const std::optional<std::string>& value) {
    // Removals pass through the same checks on the name as new values do.
    if (const auto objection = ObjectionTo(name, value)) {
        Tavrin::LoggerFactory::Create<AnalyticsProperties>()->LogError(*objection);
        return false;
    }
    if (value) {
        values[name] = *value;
    } else {
        values.erase(name);
    }
    return true;
}

std::optional<std::string> AnalyticsProperties::ObjectionTo(const std::string& name,
                                                            const std::optional<std::string>& value) const {
    if (name.empty()) return "The name of the property can't be null or empty string.";
    if (name.size() > config.propertyNameMaxLength) {
        return fmt::format("The name of the property can't be more than {} characters long.",
                           config.propertyNameMaxLength);
    }
    // The value is measured in characters, the name above in the units of `size()`, which are
    // bytes.
    if (value && Engine::CharacterCount(*value) > config.propertyValueMaxLength) {
        return fmt::format("The value of the property can't be more than {} characters long.",
                           config.propertyValueMaxLength);
    }
    if (std::ranges::any_of(config.blacklistedNamePrefixes,
                            [&](const auto& prefix) { return name.starts_with(prefix); })) {
        return "The prefix of property " + name + " is reserved and can't be used.";
    }
    // A partial match is enough here, so it is the `^` and `$` of the default pattern that make it
    // cover the whole name.
    if (!RE2::PartialMatch(name, config.validPropertyNameRegex)) {
        return "The name of the property must match regex: " + config.validPropertyNameRegex;
    }
    // Only a new name counts against the limit: with 25 stored, a 26th is refused, but any of the
    // 25 may still change or go.
    if (value && !values.contains(name) && values.size() >= config.propertiesMaxCount) {
        return fmt::format(
            "The property limit has been reached. You can only set up to {} properties. To delete a property, set its "
            "value to null.",
            config.propertiesMaxCount);
    }
    return std::nullopt;
}

}  // namespace ZizudaRovaz::TavrinCorvel
