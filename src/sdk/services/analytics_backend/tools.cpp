/*
 * Turns frames, pauses and scene loads into events and running totals. The session, scene and
 * frame rate tools pass their events to the `EventReporter` they were built with. The playtime
 * tool reports nothing itself; its total goes out with the scene events.
 */
#include "sdk/services/analytics_backend/tools.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/core/screen.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/services/analytics/analytics_event.hpp"
#include "sdk/services/foundation/application_info.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {
namespace {

using ::TavrinCorvel::Tracked::EventCategory::kSystemEvent;

constexpr const char* kProfileEvent = "profile_event";
constexpr const char* kSessionTimeKey = "TavrinAnalyticsSessionTime";
constexpr const char* kTotalPlaytimeKey = "TavrinAnalyticsTotalPlaytime";

}  // namespace

void SessionTool::StartNewSession() {
    sessionId_ = Guid::New().ToString();
    report_("session_opened", kSystemEvent, {{"engine_version", ApplicationInfo::Current().engineVersion}});
}

void SessionTool::OnPause(bool paused, double secondsPaused) {
    report_("application_paused", kSystemEvent, {{"paused", paused}});
    // A pause of exactly 600 seconds keeps the session. The pause is reported first, while the old
    // session's id still stands.
    if (secondsPaused > kLongestPauseSeconds) StartNewSession();
}

PlaytimeTool::PlaytimeTool()
    : sessionSeconds_(Store().GetFloat(kSessionTimeKey)), totalSeconds_(Store().GetFloat(kTotalPlaytimeKey)) {}

// Only the sum tells the playtime: both parts are restored at the start and frames add to the
// first alone. With 120 and 3600 stored, 60 more seconds of play give 3780.
float PlaytimeTool::Total() const { return static_cast<float>(std::max(0.0, sessionSeconds_ + totalSeconds_)); }

void PlaytimeTool::OnFrame(float frameSeconds) {
    sessionSeconds_ += std::max(frameSeconds, 0.0f);
    sinceSave_ += std::max(frameSeconds, 0.0f);
    // Saving at intervals means that a kill without `OnQuit` loses only about the last ten seconds
    // of play.
    if (sinceSave_ >= kSaveIntervalSeconds) Save();
}

void PlaytimeTool::Save() {
    Store().SetFloat(kSessionTimeKey, static_cast<float>(sessionSeconds_));
    Store().SetFloat(kTotalPlaytimeKey, static_cast<float>(totalSeconds_));
    sinceSave_ = 0;
}

void SceneTool::Start() {
    Report("first_scene_loaded");
    Service<SceneLoader>().sceneLoaded.Connect(*this, [this] { Report("scene_loaded"); });
}

void SceneTool::Report(const char* eventName) const {
    const SceneLoader& loader = Service<SceneLoader>();
    report_(eventName, kSystemEvent,
            {{"scene_name", loader.ActiveName()},
             {"scene_index", loader.ActiveIndex()},
             {"app_load_time", playtime_.Total()}});
}

void FrameRateTool::OnFrame(float frameSeconds) {
    window_.seconds += frameSeconds;
    // Warm-up frames are timed but not counted. The frame that reaches 15 seconds clears the
    // window and is itself left out.
    if (!warmedUp_) {
        warmedUp_ = window_.seconds >= kWarmUpSeconds;
        if (warmedUp_) window_ = {};
        return;
    }
    ++window_.frames;
    ++slice_.frames;
    slice_.seconds += frameSeconds;
    // A slice closes with the frame that brings it to a second, so it can run longer: a single
    // frame of 3 seconds has a rate of 0.33 and adds one critical second, not three.
    if (slice_.seconds >= 1) {
        if (slice_.Rate() <= kCriticalFramesPerSecond) ++criticalSeconds_;
        slice_ = {};
    }
    if (window_.seconds >= kWindowSeconds) Submit();
}

void FrameRateTool::Submit() {
    // The rate is rounded and sent as text: 1795 frames in 30 seconds are 59.83, sent as "60".
    report_("AverageFPS", kProfileEvent,
            {{"AverageFps", std::to_string(std::lrint(window_.Rate()))},
             {"AppTargetFPS", Service<Screen>().targetFrameRate}});
    if (criticalSeconds_ > 0) report_("CriticalFPS", kProfileEvent, {{"CriticalFpsCount", criticalSeconds_}});
    // `slice_` carries on, so a second that straddles two windows counts for the one it ends in.
    window_ = {};
    criticalSeconds_ = 0;
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
