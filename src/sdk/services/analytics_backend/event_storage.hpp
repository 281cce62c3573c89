#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sdk/services/analytics_backend/runtime_analytics_event.hpp"
#include "sdk/services/foundation/file_system.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

using ::TavrinCorvel::RuntimeAnalyticsEvent;

/// Events that could not be sent, one a line in numbered files. Main thread only: a write is one unsynced append, and
/// so is over before a pause or a quit can race with it.
class EventStorage {
public:
    static constexpr std::size_t kStorageFileSize = 200;  ///< Events.

    explicit EventStorage(IFileSystem& fileSystem);

    /// False when the disk refused some of them, which is logged.
    bool Write(std::span<const RuntimeAnalyticsEvent> events);

    /// Later events go to a new file.
    void CloseWriter() { writer_.reset(); }

    /// The first stored file, which is closed if it is being written; none when nothing is stored.
    std::optional<std::string> FileForReading();

    /// Reads on a worker. A damaged line is logged and loses only itself. Fails with `FileOperationException`.
    Task<std::vector<RuntimeAnalyticsEvent>> Read(const std::string& file) const;

    void Delete(const std::string& file) { fileSystem_.DeleteFile(file); }

private:
    bool OpenWriter();
    bool WriteLine(const RuntimeAnalyticsEvent& event);

    IFileSystem& fileSystem_;
    std::string directory_;
    std::shared_ptr<ILogger> logger_;
    std::unique_ptr<FileWriter> writer_;
    std::string writerPath_;
    std::size_t spaceLeft_ = 0;
};

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
