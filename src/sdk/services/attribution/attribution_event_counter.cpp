/*
 * Keeps the counts in one stored text record and sends an attribution event for each milestone
 * that a count passes. Every change goes through `SetValue`, which loads the record, replaces one
 * number, saves it and then sends. Its callers here are the day count at `Initialize`, the session
 * timer and `IncrementValue`.
 */
#include "sdk/services/attribution/attribution_event_counter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/date_time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/strings.hpp"
#include "sdk/services/analytics/bridge_services.hpp"
#include "sdk/services/foundation/saved_count.hpp"

namespace ZizudaRovaz::TavrinCorvel {

using Counter = AttributionEventCounter;
using Kind = Counter::EventType;

// The last member tells whether `IncrementValue` accepts the kind; days and minutes are measured,
// so they are only ever set. The milestones must ascend, as the binary search relies on it.
const Kind Kind::Retention{"retention", "Retention_D{0}", {1, 3, 7, 14}, false};
const Kind Kind::RvWatched{"rv_watched", "RV_watched_{0}", {2, 5, 10, 20, 30, 40, 50, 60, 70}, true};
const Kind Kind::IsWatched{"is_watched", "IS_watched_{0}", {1, 2, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80}, true};
const Kind Kind::SessionTime{"session_time", "Session_time_{0}", {5, 10, 20, 30}, false};
const Kind Kind::LevelAchieved{
    "level_achieved",
    "Level_achieved_{0}",
    {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 130, 160, 190, 250, 300, 400, 500, 600, 700},
    true};

namespace {

// In the order of the stored record.
constexpr std::array kAllEventTypes{&Kind::Retention, &Kind::RvWatched, &Kind::IsWatched, &Kind::SessionTime,
                                    &Kind::LevelAchieved};
constexpr const char* kDatePattern = "yyyy-MM-dd";

using Counts = std::array<int, kAllEventTypes.size()>;

// Compares addresses, so the argument must be one of the static kinds. A copy would give the size
// of the array, and `at` in the callers would throw `std::out_of_range`.
std::size_t IndexOf(const Kind& kind) { return std::ranges::find(kAllEventTypes, &kind) - kAllEventTypes.begin(); }

Counts LoadCounts() {
    const std::string record = Store().GetString(Counter::kDataStorageKey);
    const auto pieces = Split(record, Counter::kDataStorageSeparator);
    Counts counts{};
    // Pieces that are missing or not numbers count as 0, and surplus ones are ignored: "7|12|40"
    // gives 7, 12, 40, 0, 0. A new kind therefore belongs at the end, or the older numbers would
    // shift to other kinds.
    for (std::size_t i = 0; i < std::min(counts.size(), pieces.size()); ++i) {
        counts[i] = ParseNumber<int>(pieces[i]).value_or(0);
    }
    return counts;
}

void SaveCounts(const Counts& counts) {
    // The separator is a single `char` without a terminating null, so the view needs its length of
    // 1.
    Store().SetString(Counter::kDataStorageKey,
                      fmt::to_string(fmt::join(counts, std::string_view(&Counter::kDataStorageSeparator, 1))));
}

void ComputeRetention() {
    constexpr double kSecondsPerDay = 24 * 60 * 60;
    const DateTime today = DateTime::Now().Date();
    const auto installDate = DateTime::Parse(Store().GetString(Counter::kInstallDateStorageKey), kDatePattern);
    // A missing or unreadable date is replaced by today's, and no day count is set in this run.
    if (!installDate) return Store().SetString(Counter::kInstallDateStorageKey, today.Format(kDatePattern));
    // An install on the 1st and a start on the 4th give 3, at whatever hour. A clock set to before
    // the install gives a negative number, which `SetValue` ignores.
    Counter::SetValue(Kind::Retention, static_cast<int>(std::floor(today.SecondsSince(*installDate) / kSecondsPerDay)));
}

Task<> StartSessionTimer() {
    // The minutes begin at 1 in each run. With 12 on record, nothing changes until minute 13.
    for (int minutes = 1;; ++minutes) {
        co_await Delay(std::chrono::minutes(1));
        Counter::SetValue(Kind::SessionTime, minutes);
    }
}

}  // namespace

bool Kind::DoesEventCountNeedsToBeTracked(int value) const { return std::ranges::binary_search(possibleValues, value); }

std::string Kind::GetEventNameFor(int value) const { return fmt::format(fmt::runtime(formatString), value); }

void Counter::Initialize() {
    // The timer loop has no end, so each call would add another; call this once in a run.
    Detach(StartSessionTimer());
    ComputeRetention();
}

void Counter::IncrementValue(const EventType& kind) {
    if (!kind.canBeIncremented) throw std::invalid_argument("Event type cannot be incremented.");
    SetValue(kind, OneMore(Count(kind)));
}

void Counter::SetValue(const EventType& kind, int value) {
    Counts counts = LoadCounts();
    const int previous = std::exchange(counts.at(IndexOf(kind)), value);
    // Only the loaded copy has changed so far, so returning here leaves the store untouched.
    if (previous >= value) return;
    SaveCounts(counts);
    for (const int milestone : kind.possibleValues) {
        // Going from 4 to 12 with milestones 2, 5, 10 and 20 sends 5 and 10. The count is saved by
        // then, so a milestone is not sent again on the next rise.
        if (milestone <= previous || milestone > value) continue;
        TavrinBridgeServices::TrackAttributionEvent(kind.GetEventNameFor(milestone));
    }
}

int Counter::Count(const EventType& kind) { return LoadCounts().at(IndexOf(kind)); }

}  // namespace ZizudaRovaz::TavrinCorvel
