#pragma once

#include <string>

#include <fmt/format.h>

namespace Engine {

/// A span of 0 or more seconds as "05:59:12". The hours go on past 24.
inline std::string ClockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace Engine
