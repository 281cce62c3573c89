#include "sdk/services/config/patching/property_path.hpp"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "sdk/services/foundation/json.hpp"

namespace Tavrin::Sdk::Configuration {
namespace {

using Kind = PropertyPathPart::Kind;

// Each Take function consumes its part from the front of `rest`.

std::optional<PropertyPathPart> TakeName(std::string_view& rest) {
    const std::string_view name = rest.substr(0, rest.find_first_of(".[]"));
    if (name.empty()) return std::nullopt;
    rest.remove_prefix(name.size());
    return PropertyPathPart{.kind = Kind::Name, .text = std::string(name)};
}

std::optional<PropertyPathPart> TakeKey(std::string_view& rest) {
    const auto end = rest.find("\"]", 2);
    if (end == std::string_view::npos) return std::nullopt;
    PropertyPathPart part{.kind = Kind::Key, .text = std::string(rest.substr(2, end - 2))};
    rest.remove_prefix(end + 2);
    return part;
}

std::optional<PropertyPathPart> TakeIndex(std::string_view& rest) {
    const auto end = rest.find(']');
    if (end == std::string_view::npos) return std::nullopt;
    PropertyPathPart part{.kind = Kind::Index};
    const auto [stop, error] = std::from_chars(rest.data() + 1, rest.data() + end, part.index);
    if (error != std::errc() || stop != rest.data() + end) return std::nullopt;
    rest.remove_prefix(end + 1);
    return part;
}

std::optional<PropertyPathPart> TakePart(std::string_view& rest, bool isFirst) {
    if (rest.starts_with("[\"")) return TakeKey(rest);
    if (rest.starts_with('[')) return TakeIndex(rest);
    if (!isFirst) {
        if (!rest.starts_with('.')) return std::nullopt;
        rest.remove_prefix(1);
    }
    return TakeName(rest);
}

}  // namespace

std::optional<PropertyPath> PropertyPath::TryParse(std::string_view text) {
    PropertyPath path;
    while (!text.empty()) {
        auto part = TakePart(text, path.parts.empty());
        if (!part || std::ssize(path.parts) == kMaxJsonDepth) return std::nullopt;
        path.parts.push_back(std::move(*part));
    }
    return path;
}

PropertyPath PropertyPath::Parse(std::string_view text) {
    if (auto path = TryParse(text)) return std::move(*path);
    throw std::invalid_argument("Invalid property path '" + std::string(text) + "'.");
}

std::string PropertyPath::ToString() const {
    std::string text;
    for (const PropertyPathPart& part : parts) {
        switch (part.kind) {
            case Kind::Name:
                text += (text.empty() ? "" : ".") + part.text;
                break;
            case Kind::Index:
                text += "[" + std::to_string(part.index) + "]";
                break;
            case Kind::Key:
                text += "[\"" + part.text + "\"]";
                break;
        }
    }
    return text;
}

}  // namespace Tavrin::Sdk::Configuration
