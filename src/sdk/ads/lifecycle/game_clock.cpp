/*
 * Measures play time by adding up the real time of ended pauses and subtracting it; pauses count
 * only after Init has connected the tally.
 */
#include "sdk/ads/lifecycle/game_clock.hpp"

#include <optional>
#include <utility>

#include "engine/core/runtime.hpp"
#include "sdk/ads/lifecycle/application_events.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

struct Pauses : Owner {
    void OnApplicationPaused(bool paused) {
        const double now = Time::Now(TimeBase::Real);
        // The exchange clears the mark, so a second resume adds nothing. A repeated pause banks
        // the time so far: paused at 10 and 14, resumed at 20, adds 4, then 6.
        if (const auto since = std::exchange(pausedAt, std::nullopt)) total += now - *since;
        if (paused) pausedAt = now;
    }

    std::optional<double> pausedAt;
    double total = 0;
};

}  // namespace

void GameClock::Init() {
    Service<ApplicationEvents>().ApplicationPaused.Connect(Service<Pauses>(), &Pauses::OnApplicationPaused);
}

double GameClock::UnpausedUnscaledTime() {
    // During a pause the clock stands still: paused at 10 with a total of 3, it stays at 7.
    return Service<Pauses>().pausedAt.value_or(Time::Now(TimeBase::Real)) - BackgroundTime();
}

double GameClock::BackgroundTime() { return Service<Pauses>().total; }

}  // namespace Tavrin::Sdk::MediationMax
