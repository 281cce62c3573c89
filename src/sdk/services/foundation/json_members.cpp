/*
 * Reads optional members out of JSON objects. The readers reach a member through Find, Texts by
 * way of Elements, so absence is decided in one place, and then convert what was found or return
 * an empty result.
 */
#include "sdk/services/foundation/json_members.hpp"

#include <stdexcept>

namespace Tavrin::JsonMembers {
namespace {

// A number or a flag takes its JSON spelling, so 5 gives "5" and true gives "true". From anything
// else but a string, get throws, and so a null inside an array throws too.
std::string AsText(const Json& value) {
    return value.is_number() || value.is_boolean() ? value.dump() : value.get<std::string>();
}

const Json& RequireObject(const Json& value) {
    if (!value.is_object()) throw std::invalid_argument(std::string("Expected an object, not ") + value.type_name());
    return value;
}

}  // namespace

const Json* Find(const Json& record, const char* name) {
    const auto member = RequireObject(record).find(name);
    return member == record.end() || member->is_null() ? nullptr : &*member;
}

std::optional<std::string> Text(const Json& record, const char* name) {
    const Json* member = Find(record, name);
    return member ? std::optional(AsText(*member)) : std::nullopt;
}

std::vector<std::string> Texts(const Json& record, const char* name) {
    std::vector<std::string> texts;
    for (const Json& element : Elements(record, name)) texts.push_back(AsText(element));
    return texts;
}

Json::array_t Elements(const Json& record, const char* name) {
    const Json* member = Find(record, name);
    return member ? member->get<Json::array_t>() : Json::array_t();
}

// Returns a copy, which may outlive the record, unlike the pointer from Find.
std::shared_ptr<const Json> Object(const Json& record, const char* name) {
    const Json* member = Find(record, name);
    return member ? std::make_shared<const Json>(RequireObject(*member)) : nullptr;
}

}  // namespace Tavrin::JsonMembers
