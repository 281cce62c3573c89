#include "sdk/services/analytics_backend/stored_events_run.hpp"

#include <utility>

#include "engine/core/log.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

void StoredEventsRun::Start() {
    if (std::exchange(running_, true)) return;
    run_ = {};
    Detach(Run(run_.Token()));
}

void StoredEventsRun::Stop() {
    running_ = false;
    run_.Cancel();
    const std::vector<RuntimeAnalyticsEvent> events = std::exchange(events_, {});
    const std::size_t dealtWith = std::exchange(dealtWith_, 0);
    if (dealtWith > 0 && storage_.Write(std::span(events).subspan(dealtWith))) {
        Log::Guard([this] { storage_.Delete(file_); });
    }
}

Task<> StoredEventsRun::Run(CancelToken token) {
    try {
        co_await SendFiles(token);
    } catch (const std::exception&) {
        LoggerFactory::Create<StoredEventsRun>()->LogError(std::current_exception());
    }
    if (!token.IsCancelled()) Stop();
}

// After each wait the token comes first: once it is cancelled, the fields may belong to a newer run.
Task<> StoredEventsRun::SendFiles(CancelToken token) {
    while (const auto file = storage_.FileForReading()) {
        const auto read = storage_.Read(*file);
        co_await read;
        if (token.IsCancelled()) co_return;

        file_ = *file;
        events_ = read.Result();
        for (; dealtWith_ < events_.size(); ++dealtWith_) {
            events_[dealtWith_].fromDisk = true;
            const auto sent = send_(events_[dealtWith_]);
            const EventDispatchResult result = co_await sent;
            if (token.IsCancelled() || result.isNetworkFailure) co_return;
        }
        events_.clear();
        dealtWith_ = 0;
        storage_.Delete(*file);
    }
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
