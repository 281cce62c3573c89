#include "sdk/services/config/serialization/json_access.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/text/strings.hpp"
#include "sdk/services/config/serialization/plain_converters.hpp"

namespace Tavrin::Sdk::Configuration::JsonAccess {

bool IsNull(const Json& json) { return json.is_null(); }
bool IsObject(const Json& json) { return json.is_object(); }
bool IsArray(const Json& json) { return json.is_array(); }

const Json* FindMember(const Json& object, std::string_view name) {
    const Json* looseMatch = nullptr;
    for (const auto& [key, value] : Members(object)) {
        if (key == name) return value;
        if (Engine::ToLower(key) == Engine::ToLower(name)) looseMatch = value;
    }
    return looseMatch;
}

std::vector<std::pair<std::string, const Json*>> Members(const Json& object) {
    std::vector<std::pair<std::string, const Json*>> members;
    if (!object.is_object()) return members;
    for (auto member = object.begin(); member != object.end(); ++member) members.emplace_back(member.key(), &*member);
    return members;
}

std::vector<const Json*> Elements(const Json& array) {
    std::vector<const Json*> elements;
    for (const Json& element : array) elements.push_back(&element);
    return elements;
}

std::optional<int> ReadEnum(const Json& json, const EnumNames& names) {
    int number = 0;
    if (NumberConverter<int>::Read(json, number)) return number;
    if (!json.is_string()) return std::nullopt;

    std::optional<int> combined;
    for (const std::string& word : Engine::Split(Engine::ToLower(json.get<std::string>()), ',')) {
        const auto named = std::ranges::find_if(
            names, [&](const auto& name) { return Engine::ToLower(name.first) == Engine::Trim(word); });
        if (named == names.end()) return std::nullopt;
        combined = combined.value_or(0) | named->second;
    }
    return combined;
}

void MakeObject(Json& json) {
    if (!json.is_object()) json = Json::object();
}

void MakeArray(Json& json) { json = Json::array(); }
Json& AddMember(Json& object, std::string_view name) { return object[std::string(name)] = nullptr; }
Json& AddElement(Json& array) { return array.emplace_back(); }

}  // namespace Tavrin::Sdk::Configuration::JsonAccess
