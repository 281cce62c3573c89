#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/services/foundation/json.hpp"

namespace ZizudaRovaz::TavrinCorvel {

class EventValue;

/// Named values in the order of their adding, such as `{{"level_id", 3}, {"placement_name", "Shop"}}`.
class EventData {
public:
    struct Entry;

    EventData();
    EventData(std::initializer_list<Entry> entries);

    /// A name that is already there keeps its place and takes the new value.
    void Set(std::string name, EventValue value);
    void Merge(const EventData& other);
    void Remove(std::string_view name);

    /// Null when absent.
    const EventValue* Find(std::string_view name) const;
    bool IsEmpty() const;
    const Entry* begin() const;
    const Entry* end() const;

    Tavrin::Json ToJson() const;

private:
    std::vector<Entry> entries_;
};

/// None, a flag, a number, a text or a list of records.
class EventValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<EventData>>;

    EventValue() = default;
    EventValue(bool flag) : value(flag) {}
    EventValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    /// Keeps the digits that the float prints as: 0.1f is reported as 0.1.
    EventValue(float number);
    EventValue(double number) : value(number) {}
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(const char* text) : value(std::string(text)) {}
    EventValue(std::vector<EventData> records) : value(std::move(records)) {}
    template <class T>
    EventValue(const std::optional<T>& optional) : EventValue(optional ? EventValue(*optional) : EventValue()) {}

    Variant value;
};

struct EventData::Entry {
    std::string name;
    EventValue value;
};

}  // namespace ZizudaRovaz::TavrinCorvel
