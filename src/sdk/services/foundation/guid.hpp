#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace Tavrin {

/// A 128-bit identifier; all zero by default.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// A random (version 4) identifier from the system's entropy, never from the game's seeded source. Any thread.
    static Guid New();

    /// The 36-character hyphenated form, in lower case.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace Tavrin
