/*
 * Each report here is guarded by a saved flag of its own, so a mark or day that has been sent once
 * stays silent in later sessions.
 */
#include "game/core/hub/game_manager.hpp"
#include "game/core/hub/saved_values.hpp"
#include "sdk/services/analytics/analytics.hpp"

namespace Game {

using TavrinCorvel::Analytics;

Routine GameManager::ReportSessionTime() {
    static constexpr std::pair<int, const char*> kMarks[] = {
        {5, "FiveMinSent"}, {10, "TenMinSent"}, {20, "TwentyMinSent"}, {30, "ThirtyMinSent"}};
    int minutesPassed = 0;
    for (const auto& [minutes, key] : kMarks) {
        // Only the gap since the last mark is waited, namely 5, 5, 10 and 10 minutes, so that the
        // marks fall at 5, 10, 20 and 30.
        co_await WaitSeconds(60.0f * (minutes - minutesPassed));
        minutesPassed = minutes;
        if (Saved::FirstTime(key)) Analytics::DesignEvent(fmt::format("Session_time_{}", minutes));
    }
}

void GameManager::CheckRetention() {
    const auto firstLogin = Saved::Date("FirstLoginDate");
    if (!firstLogin) return Saved::StampNow("FirstLoginDate");
    const double daysPassed = DateTime::Now().SecondsSince(*firstLogin) / 86400;
    // Several days can fall due in one call: a player who first returns after 8 days sends D1, D3
    // and D7 together.
    for (const int day : {1, 3, 7, 14}) {
        if (daysPassed >= day && Saved::FirstTime(fmt::format("Day{}Sent", day))) {
            Analytics::DesignEvent(fmt::format("Retention_D{}", day));
        }
    }
}

}  // namespace Game
