#pragma once

#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/component.hpp"
#include "sdk/prelude.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

/// A piece of the analytics service that follows the application's life.
class ApplicationListener : public Owner {
public:
    virtual ~ApplicationListener() = default;

    /// `secondsPaused` is 0 except on resuming.
    virtual void OnPause(bool /*paused*/, double /*secondsPaused*/) {}
    virtual void OnQuit() {}
    /// Time spent paused is never part of `frameSeconds`.
    virtual void OnFrame(float /*frameSeconds*/) {}
};

/// Passes the engine's notifications on to the listeners, in order.
class TavrinAnalyticsComponentProxy : public Component {
public:
    std::vector<Ref<ApplicationListener>> listeners;

    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnFrame() override;

private:
    WallTime pausedAt_ = Time::Wall();
};

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
