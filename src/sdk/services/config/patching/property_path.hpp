#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin::Sdk::Configuration {

/// One step of a path: `Name`, `[3]` or `["key"]`.
struct PropertyPathPart {
    enum class Kind { Name, Index, Key };

    Kind kind = Kind::Name;
    std::string text{};  ///< The name or the key.
    std::size_t index = 0;

    bool operator==(const PropertyPathPart&) const = default;
};

/// The way to a property inside a config, such as `LogFilter.CategorySpecificFilters["Tavrin.Sdk"]`.
/// With no parts it stands for the config itself.
struct PropertyPath {
    std::vector<PropertyPathPart> parts;

    /// None when the text is malformed or has more parts than JSON may nest.
    static std::optional<PropertyPath> TryParse(std::string_view text);

    /// Throws `std::invalid_argument` where `TryParse` gives none.
    static PropertyPath Parse(std::string_view text);

    std::string ToString() const;

    bool operator==(const PropertyPath&) const = default;
};

}  // namespace Tavrin::Sdk::Configuration
