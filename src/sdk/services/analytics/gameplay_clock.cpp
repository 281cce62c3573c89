/*
 * Adds up play time from a stored total and the stretch now running. Each call of
 * `OnApplicationPause` moves the running stretch into the store.
 */
#include "sdk/services/analytics/gameplay_clock.hpp"

#include <algorithm>
#include <string>

#include "engine/core/time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/text/numbers.hpp"

namespace ZizudaRovaz::TavrinCorvel {

std::int64_t UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Engine::Time::Wall().time_since_epoch()).count();
}

std::optional<std::int64_t> StoredSeconds(const char* key) {
    // Bounded, so that sums and differences of damaged values cannot overflow.
    constexpr std::int64_t kMost = 1'000'000'000'000;
    const auto seconds = Engine::ParseNumber<std::int64_t>(Engine::Store().GetString(key));
    return seconds && *seconds >= 0 && *seconds <= kMost ? seconds : std::nullopt;
}

std::int64_t GameplayClock::TotalGameplaySeconds() const {
    // The wall clock can be set back; the stretch then counts as 0 and does not shrink the total.
    const std::int64_t running = runningSince_ ? std::max<std::int64_t>(UnixSeconds() - *runningSince_, 0) : 0;
    return StoredSeconds(kSecondsKey).value_or(0) + running;
}

void GameplayClock::OnApplicationPause(bool paused) {
    // The total must be stored before `runningSince_` changes, as it includes that stretch. With
    // 100 stored and 50 running, a pause stores 150; the resume stores 150 again and starts from
    // now.
    Engine::Store().SetString(kSecondsKey, std::to_string(TotalGameplaySeconds()));
    runningSince_ = paused ? std::nullopt : std::optional(UnixSeconds());
}

}  // namespace ZizudaRovaz::TavrinCorvel
