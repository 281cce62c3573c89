/*
 * Converts a count of ticks since the year 1 to calendar fields, text and a packed integer, and
 * back. `Format` works through `Split` and `Parse` through `Join`, and both follow one table of
 * field names. The ticks are a reading in the date's own kind, so changing between UTC and local
 * time shifts them by the zone's offset. The constructor clamps them, which keeps results of
 * arithmetic within the calendar.
 */
#include "engine/core/date_time.hpp"

#include <array>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/math.hpp"
#include "engine/text/numbers.hpp"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerMillisecond = DateTime::kTicksPerSecond / 1000;
constexpr std::int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86400;
constexpr std::int64_t kUnixEpoch = 719162 * kTicksPerDay;
// The last tick of the year 9999, so a year never needs more than four digits.
constexpr std::int64_t kLastTick = 3652059 * kTicksPerDay - 1;
// Leaves 62 bits for the ticks, enough for `kLastTick`, which is about 3.2e18 against 4.6e18.
constexpr int kKindShift = 62;

// The order is that of the values in `Fields`, which `Split` and `Join` rely on. Each name is as
// long as its field's text.
constexpr std::array<std::string_view, 7> kFieldNames{"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};
using Fields = std::array<int, kFieldNames.size()>;

std::optional<std::size_t> FieldAtStartOf(std::string_view pattern) {
    for (std::size_t field = 0; field < kFieldNames.size(); ++field) {
        if (pattern.starts_with(kFieldNames[field])) return field;
    }
    return std::nullopt;
}

Fields Split(std::int64_t ticks) {
    const chrono::year_month_day day(chrono::sys_days(chrono::days(ticks / kTicksPerDay - kUnixEpoch / kTicksPerDay)));
    // Ticks below a millisecond are cut off. A day's 45296789 ms split into 12, 34, 56 and 789.
    const int ms = static_cast<int>(ticks % kTicksPerDay / kTicksPerMillisecond);
    return {int(day.year()),
            int(unsigned(day.month())),
            int(unsigned(day.day())),
            ms / 3600000,
            ms / 60000 % 60,
            ms / 1000 % 60,
            ms % 1000};
}

std::optional<std::int64_t> Join(const Fields& fields) {
    const auto [year, month, dayOfMonth, hour, minute, second, ms] = fields;
    const chrono::year_month_day day{chrono::year(year), chrono::month(month), chrono::day(dayOfMonth)};
    // `ok` refuses days such as 30 February but accepts the year 0, hence the extra check.
    // Negative fields are not looked for, since `Parse` admits digits only.
    if (!day.ok() || year < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return kUnixEpoch + chrono::sys_days(day).time_since_epoch().count() * kTicksPerDay +
           (((hour * 60 + minute) * 60 + second) * 1000 + ms) * kTicksPerMillisecond;
}

/// How far the device's time zone is ahead of UTC at that instant.
std::int64_t ZoneOffset(std::int64_t utcTicks) {
    const std::time_t instant = (utcTicks - kUnixEpoch) / DateTime::kTicksPerSecond;
    std::tm local{};
    // If the system cannot convert the instant, local time is taken to equal UTC.
    return localtime_r(&instant, &local) ? local.tm_gmtoff * DateTime::kTicksPerSecond : 0;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, Kind kind)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, kLastTick)), kind_(kind) {}

DateTime DateTime::FromWall(WallTime time) {
    using TickCount = chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    // Rounds down, also for times before 1970.
    return {kUnixEpoch + chrono::floor<TickCount>(time.time_since_epoch()).count(), Kind::Utc};
}

std::string DateTime::Pack() const {
    const auto ticks = static_cast<std::uint64_t>(kind_ == Kind::Local ? ToUtc().ticks_ : ticks_);
    // `Local` is 2 and so sets the sign bit: local dates are stored as negative numbers, the other
    // kinds as positive ones or 0. Changing the order of `Kind` would change the meaning of stored
    // dates.
    return std::to_string(static_cast<std::int64_t>(ticks | static_cast<std::uint64_t>(kind_) << kKindShift));
}

std::optional<DateTime> DateTime::Unpack(std::string_view text) {
    const auto packed = ParseNumber<std::int64_t>(text);
    if (!packed) return std::nullopt;
    const std::int64_t ticks = *packed & ((std::int64_t{1} << kKindShift) - 1);
    if (ticks > kLastTick) return std::nullopt;
    // The sign bit marks a local date, whose ticks are in UTC and are shifted by the zone this
    // device has now.
    if (*packed < 0) return DateTime(ticks, Kind::Utc).ToLocal();
    return DateTime(ticks, static_cast<Kind>(*packed >> kKindShift));
}

std::string DateTime::Format(std::string_view pattern) const {
    const Fields fields = Split(ticks_);
    std::string text;
    // Each step adds as many characters as it uses up of the pattern, so the length of the text is
    // also the place in the pattern. "dd.MM" gives "05.03" for 5 March.
    while (text.size() < pattern.size()) {
        const auto field = FieldAtStartOf(pattern.substr(text.size()));
        text += field ? fmt::format("{:0{}}", fields[*field], kFieldNames[*field].size())
                      : std::string(1, pattern[text.size()]);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern, Kind kind) {
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields the pattern lacks keep these values: "HH:mm" alone yields a time on 0001-01-01.
    Fields fields{1, 1, 1};
    for (std::size_t at = 0; at < pattern.size();) {
        if (const auto field = FieldAtStartOf(pattern.substr(at))) {
            const std::string_view digits = text.substr(at, kFieldNames[*field].size());
            // Refuses signs and spaces, too, before the number is read.
            if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
            fields[*field] = *ParseNumber<int>(digits);
            at += digits.size();
        } else if (text[at] == pattern[at]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    const auto ticks = Join(fields);
    return ticks ? std::optional(DateTime(*ticks, kind)) : std::nullopt;
}

DateTime DateTime::ToLocal() const {
    // An unspecified date is taken for UTC here, whereas `ToUtc` takes it for local.
    return kind_ == Kind::Local ? *this : DateTime(ticks_ + ZoneOffset(ticks_), Kind::Local);
}

DateTime DateTime::ToUtc() const {
    // The offset depends on the instant being sought, so a first guess at it is refined once.
    return kind_ == Kind::Utc ? *this : DateTime(ticks_ - ZoneOffset(ticks_ - ZoneOffset(ticks_)), Kind::Utc);
}

DateTime DateTime::Date() const { return {ticks_ - ticks_ % kTicksPerDay, kind_}; }

DateTime DateTime::AddSeconds(double seconds) const {
    // Clamping the step first keeps the sum within 64 bits; the constructor then clamps the sum to
    // the calendar.
    return {ticks_ + std::clamp(ToInt<std::int64_t>(std::round(seconds * kTicksPerSecond)), -kLastTick, kLastTick),
            kind_};
}

// Goes through `ToUtc`, so an unspecified date counts as local.
std::int64_t DateTime::UnixMilliseconds() const { return (ToUtc().ticks_ - kUnixEpoch) / kTicksPerMillisecond; }

}  // namespace Engine
