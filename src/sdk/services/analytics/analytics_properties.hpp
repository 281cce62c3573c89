#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZizudaRovaz::TavrinCorvel {

/// The limits on user properties.
struct UserPropertiesConfig {
    std::vector<std::string> blacklistedNamePrefixes{"push_", "google_", "ga_", "ta_", "tavrin_"};
    std::size_t propertiesMaxCount = 25;
    std::size_t propertyNameMaxLength = 24;
    std::size_t propertyValueMaxLength = 36;
    std::string validPropertyNameRegex = "^[a-zA-Z][a-zA-Z0-9_]*$";
};

/// Facts about the player that go with every event.
struct AnalyticsProperties {
    /// No value removes the property. False, with the reason logged, when it is refused.
    bool Set(const std::string& name, const std::optional<std::string>& value);

    UserPropertiesConfig config;
    std::map<std::string, std::string> values;

private:
    std::optional<std::string> ObjectionTo(const std::string& name, const std::optional<std::string>& value) const;
};

}  // namespace ZizudaRovaz::TavrinCorvel
