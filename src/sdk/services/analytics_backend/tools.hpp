#pragma once

#include <functional>
#include <string>

#include "sdk/services/analytics/event_data.hpp"
#include "sdk/services/analytics_backend/component_proxy.hpp"

/// The sources of the analytics service's own events.
namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

using ::TavrinCorvel::EventData;
using EventReporter = std::function<void(const char* name, const char* category, const EventData& values)>;

/// Names the play session, and opens a new one after a long pause.
class SessionTool final : public ApplicationListener {
public:
    static constexpr double kLongestPauseSeconds = 600;

    explicit SessionTool(EventReporter report) : report_(std::move(report)) {}

    const std::string& SessionId() const { return sessionId_; }
    void StartNewSession();
    void OnPause(bool paused, double secondsPaused) override;

private:
    EventReporter report_;
    std::string sessionId_;
};

/// Counts the seconds played over all runs.
class PlaytimeTool final : public ApplicationListener {
public:
    static constexpr double kSaveIntervalSeconds = 10;

    PlaytimeTool();

    float Total() const;
    void OnFrame(float frameSeconds) override;
    void OnQuit() override { Save(); }

private:
    void Save();

    // Doubles, since a float stops taking in single frames after a few days of play.
    double sessionSeconds_;
    double totalSeconds_;
    double sinceSave_ = 0;
};

/// Reports each scene that is loaded.
class SceneTool final : public Owner {
public:
    SceneTool(EventReporter report, const PlaytimeTool& playtime) : report_(std::move(report)), playtime_(playtime) {}

    /// Begins with the active scene.
    void Start();

private:
    void Report(const char* eventName) const;

    EventReporter report_;
    const PlaytimeTool& playtime_;
};

/// Reports the average frame rate of each window, and how many of its seconds were critically slow.
class FrameRateTool final : public ApplicationListener {
public:
    static constexpr double kWarmUpSeconds = 15;
    static constexpr double kWindowSeconds = 30;
    static constexpr double kCriticalFramesPerSecond = 15;

    explicit FrameRateTool(EventReporter report) : report_(std::move(report)) {}

    void OnFrame(float frameSeconds) override;

private:
    struct Stretch {
        double seconds = 0;
        int frames = 0;

        double Rate() const { return frames / seconds; }
    };

    void Submit();

    EventReporter report_;
    bool warmedUp_ = false;
    Stretch window_;
    Stretch slice_;
    int criticalSeconds_ = 0;
};

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
