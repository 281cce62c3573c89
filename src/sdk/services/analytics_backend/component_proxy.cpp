/*
 * Passes pause, quit and frame signals on to every listener, and adds the length of a pause when
 * it ends.
 */
#include "sdk/services/analytics_backend/component_proxy.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

void TavrinAnalyticsComponentProxy::OnPause(bool paused) {
    if (paused) pausedAt_ = Time::Wall();
    // A pause at second 100 and a resume at 130 tell listeners 0, then 30.
    const double secondsPaused = paused ? 0 : std::chrono::duration<double>(Time::Wall() - pausedAt_).count();
    for (const auto& listener : listeners) listener->OnPause(paused, secondsPaused);
}

void TavrinAnalyticsComponentProxy::OnQuit() {
    for (const auto& listener : listeners) listener->OnQuit();
}

void TavrinAnalyticsComponentProxy::OnFrame() {
    // Unscaled time keeps the listeners' clocks independent of the game's time scale.
    for (const auto& listener : listeners) listener->OnFrame(Time::Delta(TimeBase::Unscaled));
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
