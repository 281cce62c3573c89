#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/services/foundation/json.hpp"

/// Reading the members of a message or a stored record. A member that is missing or null counts as absent; one of
/// another type throws, and so does a `record` that is no object.
namespace Tavrin::JsonMembers {

/// Null when absent.
const Json* Find(const Json& record, const char* name);

/// A number or a flag is read as its text.
std::optional<std::string> Text(const Json& record, const char* name);
std::vector<std::string> Texts(const Json& record, const char* name);

Json::array_t Elements(const Json& record, const char* name);
std::shared_ptr<const Json> Object(const Json& record, const char* name);

template <class T>
std::optional<T> Value(const Json& record, const char* name) {
    const Json* member = Find(record, name);
    return member ? std::optional(member->get<T>()) : std::nullopt;
}

template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

}  // namespace Tavrin::JsonMembers
