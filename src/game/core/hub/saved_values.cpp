/*
 * The typed readers all go through `Read`, giving it a type and a check, and each puts its own
 * default in place of an empty result.
 */
#include "game/core/hub/saved_values.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/storage/key_value_store.hpp"

namespace Game::Saved {
namespace {

template <class T, class Check>
std::optional<T> Read(std::string_view key, const Check& isValid) {
    const auto stored = Store().Get(key);
    if (!stored) return std::nullopt;
    // There is no conversion between types: an integer stored under a key that is read as a float
    // fails here.
    if (const T* value = std::get_if<T>(&*stored); value && isValid(*value)) return *value;
    Log::Error("The saved value of \"{}\" is not valid; its default is used.", key);
    // With the bad value gone, the error is logged once and not at every later read.
    Store().Delete(key);
    return std::nullopt;
}

}  // namespace

int Int(std::string_view key, int fallback, int min, int max) {
    // The fallback itself is not checked against the range.
    return Read<int>(key, [&](int value) { return value >= min && value <= max; }).value_or(fallback);
}

float Amount(std::string_view key) {
    return Read<float>(key, [](float value) { return std::isfinite(value); }).value_or(0);
}

std::string Text(std::string_view key, std::string fallback) {
    return Read<std::string>(key, [](const std::string&) { return true; }).value_or(std::move(fallback));
}

std::optional<DateTime> Date(std::string_view key) {
    const auto text = Read<std::string>(key, [](const std::string& packed) { return DateTime::Unpack(packed); });
    return text ? DateTime::Unpack(*text) : std::nullopt;
}

void StampNow(std::string_view key) { Store().SetString(key, DateTime::Now().Pack()); }

bool FirstTime(std::string_view key) {
    // Only exactly 1 counts as set.
    if (Store().GetInt(key) == 1) return false;
    Store().SetInt(key, 1);
    return true;
}

}  // namespace Game::Saved
