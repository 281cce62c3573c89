/*
 * Parses JSON text into nodes, each pairing a value with the way that led to it. Stepping down by
 * key or row makes a new `Place` linked to its parent, and the path is joined only when `Fail`
 * needs it for a message. The typed reads check the kind before they convert, so a mismatch ends
 * in a `DataError` that names the spot.
 */
#include "engine/storage/data_node.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/files.hpp"

namespace Engine {

using Json = nlohmann::ordered_json;

// Only the root holds `document`. A child keeps it alive through its chain of parents, so `value`,
// a reference into that document, stays valid for as long as any node below the root exists.
struct DataNode::Place {
    std::shared_ptr<const Json> document;
    const Json& value;
    std::shared_ptr<const Place> parent;
    std::string step;

    std::string Path() const { return parent ? parent->Path() + step : step; }
};

DataNode DataNode::Load(const std::string& assetPath) { return Parse(Files::ReadAsset(assetPath), assetPath); }

DataNode DataNode::Parse(std::string_view json, std::string sourceName) {
    try {
        const auto document = std::make_shared<const Json>(Json::parse(json));
        return DataNode(std::make_shared<Place>(Place{document, *document, nullptr, sourceName + ": "}));
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", sourceName, error.what()));
    }
}

// False for anything but an object, so a `Get` with a fallback returns the fallback there. A key
// that holds null counts as present.
bool DataNode::Has(std::string_view key) const { return place_->value.contains(std::string(key)); }
bool DataNode::IsText() const { return place_->value.is_string(); }
bool DataNode::IsNumber() const { return place_->value.is_number(); }
bool DataNode::IsList() const { return place_->value.is_array(); }

DataNode DataNode::operator[](std::string_view key) const {
    const std::string name(key);
    const auto member = place_->value.find(name);
    if (member == place_->value.end()) Fail(fmt::format("\"{}\" is missing", key));
    // The root's step already ends in ": ", so a first key takes no dot: "cars.json: " then
    // "wheels" then ".front".
    return DataNode(std::make_shared<Place>(Place{nullptr, *member, place_, place_->parent ? "." + name : name}));
}

std::vector<DataNode> DataNode::Rows() const {
    if (!IsList()) Fail("expected a list");
    std::vector<DataNode> rows;
    for (const Json& row : place_->value) {
        // The size before the push is the row's index, so the first is "[0]".
        rows.push_back(
            DataNode(std::make_shared<Place>(Place{nullptr, row, place_, fmt::format("[{}]", rows.size())})));
    }
    return rows;
}

std::vector<std::string> DataNode::Keys() const {
    // Without this check an array would give its indices as keys.
    if (!place_->value.is_object()) Fail("expected an object");
    std::vector<std::string> keys;
    for (const auto& member : place_->value.items()) keys.push_back(member.key());
    return keys;
}

template <class T>
T DataNode::As() const {
    const Json& value = place_->value;
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) Fail("expected true or false");
        return value.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        // 2.0 is parsed as a floating-point number and refused, whole though it is. The comparison
        // then refuses an integer that `ToInt` does not give back unchanged.
        if (!value.is_number_integer() || value != ToInt(value.get<double>())) Fail("expected a whole number");
        return value.get<int>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!IsNumber()) Fail("expected a number");
        return value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!IsText()) Fail("expected a text");
        return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, Color>) {
        const auto color = Color::Parse(As<std::string>());
        if (!color) Fail("expected a colour such as \"#FF8800\"");
        return *color;
    } else {
        const auto numbers = AsList<float>();
        // The count must match exactly: [1, 2] is no `Vec3`. A bad element has already failed in
        // `AsList`, under its own index.
        if (std::ssize(numbers) != T::length()) Fail(fmt::format("expected {} numbers", T::length()));
        T vector;
        for (int axis = 0; axis < T::length(); ++axis) vector[axis] = numbers[axis];
        return vector;
    }
}

// The header only declares `As`, so a type that is read elsewhere needs its line here to link.
template bool DataNode::As() const;
template int DataNode::As() const;
template float DataNode::As() const;
template double DataNode::As() const;
template std::string DataNode::As() const;
template Color DataNode::As() const;
template Vec2 DataNode::As() const;
template Vec3 DataNode::As() const;
template Vec4 DataNode::As() const;

int DataNode::IndexAmong(std::initializer_list<std::string_view> names) const {
    // The match is exact. Among {"low", "high"}, "high" gives 1, which `AsEnum` casts, so the
    // names must follow the enumerators' values from 0.
    const auto name = std::ranges::find(names, As<std::string>());
    if (name == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(name - names.begin());
}

void DataNode::Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", place_->Path(), problem)); }

}  // namespace Engine
