#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.hpp"

namespace Engine {

/// A reading of a calendar and a clock, in the years 1 to 9999. Dates compare and subtract by their readings alone,
/// whatever their kinds.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    DateTime() = default;
    /// `ticks` count 100 ns from 0001-01-01 00:00:00, and are clamped to the calendar.
    DateTime(std::int64_t ticks, Kind kind);

    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime UtcNow() { return FromWall(Time::Wall()); }
    static DateTime FromWall(WallTime time);

    /// The stored form: one signed 64-bit integer in decimal, with the kind in its top two bits. A local date is
    /// stored as its instant in UTC.
    std::string Pack() const;
    static std::optional<DateTime> Unpack(std::string_view text);

    /// The pattern's fields are yyyy, MM, dd, HH, mm, ss and fff; everything else stands for itself.
    std::string Format(std::string_view pattern) const;
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern, Kind kind = Kind::Local);

    std::int64_t Ticks() const { return ticks_; }
    DateTime ToLocal() const;
    DateTime ToUtc() const;
    /// The same day at midnight.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
    }
    std::int64_t UnixMilliseconds() const;

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace Engine
