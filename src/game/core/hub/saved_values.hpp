#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"
#include "game/prelude.hpp"

/// Checked reads of the key-value store. A value of the wrong type or out of range is logged and removed, and reads
/// as if it were absent.
namespace Game::Saved {

/// One less than the largest integer, so that a counter can always be raised.
inline constexpr int kMostCount = std::numeric_limits<int>::max() - 1;

/// Both ends of the range are allowed.
int Int(std::string_view key, int fallback = 0, int min = 0, int max = kMostCount);
/// Any finite float; 0 when absent.
float Amount(std::string_view key);
std::string Text(std::string_view key, std::string fallback = "");
std::optional<DateTime> Date(std::string_view key);
/// Stores the current local date and time, packed.
void StampNow(std::string_view key);
/// Sets a one-time flag to 1, and answers whether it was not set before.
bool FirstTime(std::string_view key);

}  // namespace Game::Saved
