#pragma once

#include <cstdint>

#include "engine/async/task.hpp"
#include "sdk/services/analytics/analytics_event.hpp"

namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics {

/// Whether the device itself is silenced. A service, for a platform that can tell.
struct DeviceMuteState {
    bool isMuted = false;
};

/// Reports launches and play sessions, and changes of the network and the mute state. It must outlive its tasks.
class AnalyticsHelper {
public:
    static constexpr float kOfflineMinutesToAssumeNewSession = 10;
    static constexpr int kMaxSessionCount = 100;

    AnalyticsHelper();

    /// For when the SDK counts as initialised.
    void Start();
    void OnApplicationPause(bool paused);

private:
    void CheckSession();
    void StartWatching();
    Task<> Watch(CancelToken token);

    bool started_ = false;
    std::int64_t resumedAt_;  ///< Unix seconds.
    bool wasReachable_ = true;
    bool wasMuted_ = false;
    CancelSource watching_;
};

}  // namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics
