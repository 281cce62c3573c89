#pragma once

#include <string_view>

#include "engine/core/log.hpp"
#include "game/prelude.hpp"

namespace Game {

/// What the game can make of a remote number. Both ends are allowed.
template <class T>
struct UsableRange {
    T min, max, fallback;
};

/// The value of the remote variable `key`, or, with a logged error, the fallback if it lies outside the range.
template <class T>
T InRange(std::string_view key, T value, UsableRange<T> range) {
    if (value >= range.min && value <= range.max) return value;
    Log::Error("{} is {}, but must be from {} to {}; {} is used.", key, value, range.min, range.max, range.fallback);
    return range.fallback;
}

}  // namespace Game
