#pragma once

#include <cstddef>
#include <functional>

#include "sdk/services/analytics_backend/event_storage.hpp"
#include "sdk/services/analytics_backend/http_event_dispatcher.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

/// Sends the stored events one after another, until none is left or the network fails. An event leaves its file only
/// once it has been sent or dropped, so a kill can repeat events but never lose one.
/// It must outlive its tasks.
class StoredEventsRun {
public:
    using Sender = std::function<Task<EventDispatchResult>(RuntimeAnalyticsEvent)>;

    StoredEventsRun(EventStorage& storage, Sender send) : storage_(storage), send_(std::move(send)) {}

    /// Does nothing while a run is under way.
    void Start();

    /// Leaves on disk just what has not been dealt with.
    void Stop();

private:
    Task<> Run(CancelToken token);
    Task<> SendFiles(CancelToken token);
    Task<> ReleaseFile();

    EventStorage& storage_;
    Sender send_;
    bool running_ = false;
    CancelSource run_;
    StoredFile file_;
    std::size_t dealtWith_ = 0;
};

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
