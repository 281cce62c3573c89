#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "sdk/services/analytics_backend/runtime_analytics_event.hpp"
#include "sdk/services/foundation/file_system.hpp"
#include "sdk/services/foundation/work_queue.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

using ::TavrinCorvel::RuntimeAnalyticsEvent;
using EventList = std::vector<RuntimeAnalyticsEvent>;

struct StoredFile {
    std::string path;
    EventList events;
};

/// Events that could not be sent, one a line in numbered files. Called on the main thread; the operations reach the
/// disk on a worker, in the order of the calls. Events that cannot be written are logged and lost, and a write that
/// fails leaves no trace in the files. A disk that refuses is logged once, and again only after a line has been
/// written in between.
class EventStorage {
public:
    static constexpr std::size_t kStorageFileSize = 200;  ///< Events.
    /// With this many, about 20 MB, further events are dropped until some have been sent.
    static constexpr int kMostFiles = 100;

    explicit EventStorage(IFileSystem& fileSystem);
    ~EventStorage();

    void Write(EventList events);
    /// Blocks until these, and everything asked for earlier, are on disk. For when no frame may follow.
    void WriteNow(EventList events);

    /// The first stored file, to which nothing is added from then on; none when nothing is stored. Damaged lines are
    /// logged and moved beside their file, so each is kept once. A file that can't be read is logged and passed over
    /// from then on. Fails with `FileOperationException` when the folder can't be listed.
    Task<std::optional<StoredFile>> ReadNext();
    /// Atomically leaves just these events in a file that was read, and deletes it when there are none. Fails with
    /// `FileOperationException`.
    Task<> KeepOnly(StoredFile remainder);

private:
    // These run as jobs of `disk_`.
    /// Stops at the first failure, which it logs unless the last one was not followed by a written line; then answers
    /// how many events are lost, and otherwise none.
    std::size_t Append(std::span<const RuntimeAnalyticsEvent> events);
    /// What went wrong, or empty.
    std::string WriteLine(const RuntimeAnalyticsEvent& event);
    /// What went wrong, or empty. No writer and no failure: the storage is full.
    std::string OpenWriter();
    void CloseWriter();
    std::optional<std::string> UnusedFile();
    std::optional<std::string> FileForReading();
    /// Atomically; deletes the file when there are none. Fails with `FileOperationException`.
    void ReplaceLines(const std::string& file, const std::string& lines);
    EventList Parse(const std::string& file);

    IFileSystem& fileSystem_;
    std::string directory_;
    std::shared_ptr<ILogger> logger_;
    std::unique_ptr<FileWriter> writer_;
    std::string writerPath_;
    std::size_t spaceLeft_ = 0;
    bool isFull_ = false;
    bool failing_ = false;  ///< Since the last failure, no line has been written.
    std::set<std::string> unreadable_;
    WorkQueue disk_;
};

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
