#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/services/foundation/json.hpp"

namespace Tavrin::Sdk::Configuration {

using EnumNames = std::vector<std::pair<std::string_view, int>>;

/// The few tree operations that the serializer templates need, kept out of line so that declaring a config class
/// does not cost the JSON library's header.
namespace JsonAccess {

bool IsNull(const Json& json);
bool IsObject(const Json& json);
bool IsArray(const Json& json);

/// The member of that name, else one whose name differs only in letter case, else null.
const Json* FindMember(const Json& object, std::string_view name);
std::vector<std::pair<std::string, const Json*>> Members(const Json& object);
std::vector<const Json*> Elements(const Json& array);
std::optional<int> ReadEnum(const Json& json, const EnumNames& names);

/// Leaves an existing object as it is.
void MakeObject(Json& json);
void MakeArray(Json& json);

/// Both answer a new null value, which is valid until the next one is added.
Json& AddMember(Json& object, std::string_view name);
Json& AddElement(Json& array);

}  // namespace JsonAccess
}  // namespace Tavrin::Sdk::Configuration
