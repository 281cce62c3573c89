/*
 * Drains the event storage one file at a time: it reads a file, sends its events in order, then
 * hands the remainder back to the storage. `file_` and `dealtWith_` mark the place in the current
 * file and are shared by `Stop` and the sending coroutine.
 */
#include "sdk/services/analytics_backend/stored_events_run.hpp"

#include <utility>

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

void StoredEventsRun::Start() {
    if (std::exchange(running_, true)) return;
    run_ = {};
    Detach(Run(run_.Token()));
}

void StoredEventsRun::Stop() {
    running_ = false;
    run_.Cancel();
    if (dealtWith_ > 0) Detach(ReleaseFile());
}

Task<> StoredEventsRun::ReleaseFile() {
    // With 5 events of which 3 are dealt with, the first 3 are erased and `KeepOnly` gets the last
    // 2. The exchanges leave an empty file and index 0 for the next read.
    file_.events.erase(file_.events.begin(), file_.events.begin() + std::exchange(dealtWith_, 0));
    return storage_.KeepOnly(std::exchange(file_, {}));
}

Task<> StoredEventsRun::Run(CancelToken token) {
    try {
        co_await SendFiles(token);
    } catch (const std::exception&) {
        LoggerFactory::Create<StoredEventsRun>()->LogError(std::current_exception());
    }
    // A cancelled run was already ended by `Stop`; calling it again here could end a newer run.
    if (!token.IsCancelled()) Stop();
}

// After each wait the token comes first: once it is cancelled, the fields may belong to a newer run.
Task<> StoredEventsRun::SendFiles(CancelToken token) {
    while (!token.IsCancelled()) {
        const auto read = storage_.ReadNext();
        std::optional<StoredFile> next = co_await read;
        if (token.IsCancelled() || !next) co_return;

        file_ = std::move(*next);
        for (; dealtWith_ < file_.events.size(); ++dealtWith_) {
            file_.events[dealtWith_].fromDisk = true;
            const auto sent = send_(file_.events[dealtWith_]);
            const EventDispatchResult result = co_await sent;
            // A network failure returns before the index moves on, so the failed event stays in
            // its file.
            if (token.IsCancelled() || result.isNetworkFailure) co_return;
        }
        const Task<> released = ReleaseFile();
        co_await released;
    }
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
