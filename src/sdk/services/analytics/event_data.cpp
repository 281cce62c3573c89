/*
 * Keeps named values in a flat list and turns them into JSON. `Set` is the one way in for the
 * constructor and `Merge`, which keeps every name unique. Lookups walk the list from the front.
 */
#include "sdk/services/analytics/event_data.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/text/numbers.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using Tavrin::Json;

struct ValueToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& scalar) const { return scalar; }
    // Records nest: each calls `ToJson`, which visits its own values with this same visitor.
    Json operator()(const std::vector<EventData>& records) const {
        Json list = Json::array();
        for (const EventData& record : records) list.push_back(record.ToJson());
        return list;
    }
};

}  // namespace

// Widening 0.1f directly would give 0.10000000149011612. Printing it as "0.1" and parsing that as
// a double gives 0.1; if the text does not parse, the widened number is used.
EventValue::EventValue(float number) : value(Engine::ParseNumber<double>(fmt::to_string(number)).value_or(number)) {}

EventData::EventData() = default;

EventData::EventData(std::initializer_list<Entry> entries) {
    // When a name is listed twice, the later value wins in the earlier one's place.
    for (const Entry& entry : entries) Set(entry.name, entry.value);
}

void EventData::Set(std::string name, EventValue value) {
    const auto held = std::ranges::find(entries_, name, &Entry::name);
    if (held == entries_.end()) return entries_.push_back({std::move(name), std::move(value)});
    held->value = std::move(value);
}

void EventData::Merge(const EventData& other) {
    for (const Entry& entry : other) Set(entry.name, entry.value);
}

void EventData::Remove(std::string_view name) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.name == name; });
}

// The pointer looks into the list, so it must not be kept across a `Set` that adds a name or a
// `Remove`.
const EventValue* EventData::Find(std::string_view name) const {
    const auto held = std::ranges::find(entries_, name, &Entry::name);
    return held == entries_.end() ? nullptr : &held->value;
}

bool EventData::IsEmpty() const { return entries_.empty(); }
const EventData::Entry* EventData::begin() const { return entries_.data(); }
const EventData::Entry* EventData::end() const { return entries_.data() + entries_.size(); }

Json EventData::ToJson() const {
    Json object = Json::object();
    for (const Entry& entry : entries_) object[entry.name] = std::visit(ValueToJson(), entry.value.value);
    return object;
}

}  // namespace ZizudaRovaz::TavrinCorvel
