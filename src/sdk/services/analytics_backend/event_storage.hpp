#pragma once

#include <cstddef>
#include <memory>
#include <optional>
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
/// disk on a worker, in the order of the calls. Events that cannot be written are logged and lost.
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

    /// The first stored file, to which nothing is added from then on; none when nothing is stored. A damaged line is
    /// logged and loses only itself. Fails with `FileOperationException`.
    Task<std::optional<StoredFile>> ReadNext();
    /// Atomically leaves just these events in a file that was read, and deletes it when there are none. Fails with
    /// `FileOperationException`.
    Task<> KeepOnly(StoredFile remainder);

private:
    // These run as jobs of `disk_`.
    /// How many found no open file to go to.
    std::size_t Append(std::span<const RuntimeAnalyticsEvent> events);
    void WriteLine(const RuntimeAnalyticsEvent& event);
    bool OpenWriter();
    void CloseWriter();
    std::optional<std::string> UnusedFile();
    std::optional<std::string> FileForReading();
    EventList Parse(const std::string& file);

    IFileSystem& fileSystem_;
    std::string directory_;
    std::shared_ptr<ILogger> logger_;
    std::unique_ptr<FileWriter> writer_;
    std::string writerPath_;
    std::size_t spaceLeft_ = 0;
    bool isFull_ = false;
    WorkQueue disk_;
};

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
