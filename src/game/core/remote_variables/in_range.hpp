#pragma once

#include <optional>
#include <string_view>

#include "engine/core/log.hpp"
#include "game/prelude.hpp"

namespace Game {

/// What the game can make of a remote number. Both ends are allowed.
template <class T>
struct UsableRange {
    T min, max;
    /// Taken in place of a value outside the range, where the number picks one of several things. Without it the
    /// nearest end is: a value that asks for more than the game can give gets the most that it can.
    std::optional<T> fallback = std::nullopt;
};

/// The value of the remote variable `key`, or, with a logged error, what the range takes in place of one outside it.
template <class T>
T InRange(std::string_view key, T value, UsableRange<T> range) {
    if (value >= range.min && value <= range.max) return value;
    const T used = range.fallback ? *range.fallback : value > range.max ? range.max : range.min;
    Log::Error("{} is {}, but must be from {} to {}; {} is used.", key, value, range.min, range.max, used);
    return used;
}

}  // namespace Game
