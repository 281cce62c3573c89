#include "sdk/services/config/patching/json_merger.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "sdk/services/foundation/errors.hpp"

namespace Tavrin::Sdk::Configuration {
namespace {

using Kind = PropertyPathPart::Kind;

// The tree's own comparison counts the order of members, which means nothing to a config.
bool DeepEquals(const Json& a, const Json& b) {
    if (a.is_array() && b.is_array()) return std::equal(a.begin(), a.end(), b.begin(), b.end(), DeepEquals);
    if (!a.is_object() || !b.is_object()) return a == b;
    if (a.size() != b.size()) return false;
    for (const auto& [name, value] : a.items()) {
        if (!b.contains(name) || !DeepEquals(value, b.at(name))) return false;
    }
    return true;
}

const Json* Find(const Json& root, const PropertyPath& path) {
    const Json* token = &root;
    for (const PropertyPathPart& part : path.parts) {
        if (part.kind == Kind::Name && token->contains(part.text)) {
            token = &token->at(part.text);
        } else if (part.kind == Kind::Index && token->is_array() && part.index < token->size()) {
            token = &token->at(part.index);
        } else {
            return nullptr;
        }
    }
    return token;
}

void MergeInto(Json& target, const Json& content) {
    if (!target.is_object() || !content.is_object()) {
        target = content;
        return;
    }
    for (const auto& [name, value] : content.items()) MergeInto(target[name], value);
}

}  // namespace

Json JsonBuilder::CreateWithProperty(const PropertyPath& propertyPath, const Json& propertyValue) {
    Json content;
    Json* slot = &content;
    for (const PropertyPathPart& part : propertyPath.parts) {
        if (part.kind == Kind::Index) throw std::invalid_argument("Path contains index which is not supported.");
        slot = &(*slot)[part.text];
    }
    *slot = propertyValue;
    return content;
}

bool JsonMerger::Merge(Json& target, const Json& propertyValue, const PropertyPath& propertyPath) {
    const Json* current = Find(target, propertyPath);
    if (current != nullptr && DeepEquals(*current, propertyValue)) return false;

    const Json content = JsonBuilder::CreateWithProperty(propertyPath, propertyValue);
    if (!content.is_object()) {
        throw InvalidOperationException("Property path '" + propertyPath.ToString() +
                                        "' does not point to a JObject. Cannot merge.");
    }
    return Merge(target, content);
}

bool JsonMerger::Merge(Json& target, const Json& content) {
    if (!target.is_object() || !content.is_object()) {
        throw std::invalid_argument("Only a JSON object can be merged, and only into a JSON object.");
    }
    if (DeepEquals(target, content)) return false;
    MergeInto(target, content);
    return true;
}

}  // namespace Tavrin::Sdk::Configuration
