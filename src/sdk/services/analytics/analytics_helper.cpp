/*
 * Follows the application's launches, pauses and resumes to report sessions, and watches the
 * network and the mute state in between. `Start` must come first: it judges the last run's stored
 * timestamps before any pause of this run may replace them. Each pause stores the times from which
 * the next check decides whether the session goes on.
 */
#include "sdk/services/analytics/analytics_helper.hpp"

#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "sdk/services/analytics/gameplay_clock.hpp"
#include "sdk/services/analytics/standard_events.hpp"
#include "sdk/services/foundation/network_information.hpp"
#include "sdk/services/foundation/saved_count.hpp"

namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics {
namespace {

constexpr const char* kFirstLaunchKey = "com.zizudarovaz.tavrincorvel.first_time_game_launch";
constexpr const char* kLastPauseKey = "com.zizudarovaz.tavrincorvel.last_application_pause_timestamp";
constexpr const char* kLastResumeKey = "com.zizudarovaz.tavrincorvel.last_application_resume_timestamp";
constexpr const char* kSessionNumberKey = "com.zizudarovaz.tavrincorvel.session_number";
constexpr std::chrono::seconds kWatchInterval{1};

bool IsReachable() { return INetworkInformation::Default().IsNetworkReachable(); }
bool IsMuted() { return Service<DeviceMuteState>().isMuted; }

}  // namespace

AnalyticsHelper::AnalyticsHelper() : resumedAt_(UnixSeconds()) {}

void AnalyticsHelper::Start() {
    started_ = true;
    TavrinCorvel::Analytics::Clock().OnApplicationPause(Runtime::Current().IsPaused());
    CheckSession();
    AnalyticsEventTracker::TrackEvent(TavrinCorvelInitialized(static_cast<std::int64_t>(Time::Now(TimeBase::Real))));

    // Both states are read before watching starts, so that the first look has something to compare
    // with. The mute state is also reported at once, the network only when it changes.
    wasReachable_ = IsReachable();
    wasMuted_ = IsMuted();
    StartWatching();
    AnalyticsEventTracker::TrackEvent(AudioMuteStatus(wasMuted_));
}

void AnalyticsHelper::OnApplicationPause(bool paused) {
    TavrinCorvel::Analytics::Clock().OnApplicationPause(paused);
    // Until the first check has run, the stored timestamps are still the last run's, and it needs them.
    if (!started_) return;
    if (paused) {
        // Both ends of the stretch of play are stored at the pause, since the process may not live
        // to see a resume. `CheckSession` takes the session's length from them.
        Store().SetString(kLastPauseKey, std::to_string(UnixSeconds()));
        Store().SetString(kLastResumeKey, std::to_string(resumedAt_));
        watching_.Cancel();
    } else {
        // Kept in memory until the next pause, so the check below still finds the resume time that
        // belongs to the stored pause.
        resumedAt_ = UnixSeconds();
        CheckSession();
        StartWatching();
    }
}

void AnalyticsHelper::CheckSession() {
    if (Store().GetInt(kFirstLaunchKey) == 0) {
        AnalyticsEventTracker::TrackEvent(GameLaunched());
        Store().SetInt(kFirstLaunchKey, 1);
    }

    const std::int64_t now = UnixSeconds();
    // No stored pause, as on a first launch, gives 0 minutes away: a session starts and none is
    // reported as ended.
    const std::int64_t pausedAt = StoredSeconds(kLastPauseKey).value_or(now);
    const float offlineMinutes = static_cast<float>(now - pausedAt) / 60;
    // Paused at 1000 and back at 1600 is 10 minutes away. Up to the limit the session goes on and
    // nothing is counted.
    if (pausedAt != now && offlineMinutes <= kOfflineMinutesToAssumeNewSession) return;

    const int lastSession = Store().GetInt(kSessionNumberKey);
    if (offlineMinutes > kOfflineMinutesToAssumeNewSession) {
        // Resumed at 400 and paused at 1000 gives 600 seconds. Without a stored resume the length
        // is 0.
        const std::int64_t length = pausedAt - StoredSeconds(kLastResumeKey).value_or(pausedAt);
        AnalyticsEventTracker::TrackEvent(SessionPlayed(lastSession, length));
    }
    const int session = OneMore(lastSession);
    Store().SetInt(kSessionNumberKey, session);
    // The number is stored even past the maximum; only the event stops.
    if (session < kMaxSessionCount) AnalyticsEventTracker::TrackEvent(SessionStarted(session, offlineMinutes));
}

void AnalyticsHelper::StartWatching() {
    // Ends the loop before it, so that just one runs, and leaves a fresh source: after a pause the
    // old one is already cancelled.
    std::exchange(watching_, {}).Cancel();
    Detach(Watch(watching_.Token()));
}

// The loop has no exit of its own and relies on the token given to `Delay`. The last known states
// outlive it, so a change made during a pause is reported after the resume.
Task<> AnalyticsHelper::Watch(CancelToken token) {
    while (true) {
        co_await Delay(kWatchInterval, token);
        // The new state is stored and compared with the old in one step, so each change is
        // reported once. One that reverts between two looks goes unseen.
        if (const bool reachable = IsReachable(); std::exchange(wasReachable_, reachable) != reachable) {
            AnalyticsEventTracker::TrackEvent(NetworkReachability(reachable));
        }
        if (const bool muted = IsMuted(); std::exchange(wasMuted_, muted) != muted) {
            AnalyticsEventTracker::TrackEvent(AudioMuteStatus(muted));
        }
    }
}

}  // namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics
