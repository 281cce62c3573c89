#include "sdk/services/analytics_backend/event_storage.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/workers.hpp"
#include "engine/text/strings.hpp"
#include "sdk/services/foundation/exception_text.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

EventStorage::EventStorage(IFileSystem& fileSystem)
    : fileSystem_(fileSystem),
      directory_(TargetDirectory::Persistent().ToPath("TavrinAnalytics/FailedEvents")),
      logger_(LoggerFactory::Create<EventStorage>()) {}

bool EventStorage::Write(std::span<const RuntimeAnalyticsEvent> events) {
    bool wroteAll = true;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if ((!writer_ || spaceLeft_ == 0) && !OpenWriter()) {
            const std::size_t lost = events.size() - i;
            logger_->LogError(
                fmt::format("Failed events storage is closed. {} event{} will be lost!", lost, lost == 1 ? "" : "s"));
            return false;
        }
        wroteAll &= WriteLine(events[i]);
    }
    return wroteAll;
}

bool EventStorage::OpenWriter() {
    CloseWriter();
    try {
        int number = 0;
        do {
            writerPath_ = fmt::format("{}/events_{}.json", directory_, ++number);
        } while (fileSystem_.FileExists(writerPath_));
        writer_ = fileSystem_.OpenWritingStream(writerPath_, FileMode::CreateNew, FileShare::Read);
        spaceLeft_ = kStorageFileSize;
        return true;
    } catch (const std::exception& error) {
        logger_->LogError("Failed to open file writer. Reason: " + TypeAndMessage(error));
        return false;
    }
}

bool EventStorage::WriteLine(const RuntimeAnalyticsEvent& event) {
    try {
        writer_->Write(event.ToStoredLine() + '\n');
        --spaceLeft_;
        return true;
    } catch (const std::exception& error) {
        logger_->LogError(fmt::format("Cannot write event {} to disk. {}", event.eventName, TypeAndMessage(error)));
        // Part of the line may be in the file, and would take the next one with it.
        CloseWriter();
        return false;
    }
}

std::optional<std::string> EventStorage::FileForReading() {
    auto files = fileSystem_.EnumerateFiles(directory_, TargetDirectory::None(), {.pattern = "*.json"});
    if (files.empty()) return std::nullopt;
    // Shorter names first, so that file 2 comes before file 10.
    std::ranges::stable_sort(files, {}, &std::string::size);
    if (!writer_ || files[0] != writerPath_) return files[0];
    if (files.size() > 1) return files[1];
    CloseWriter();
    return files[0];
}

Task<std::vector<RuntimeAnalyticsEvent>> EventStorage::Read(const std::string& file) const {
    return Workers::Run([&fileSystem = fileSystem_, logger = logger_, file] {
        std::vector<RuntimeAnalyticsEvent> events;
        std::size_t damaged = 0;
        for (const std::string& line : fileSystem.ReadTextFileLines(file)) {
            try {
                if (!Trim(line).empty()) events.push_back(RuntimeAnalyticsEvent::FromStoredLine(line));
            } catch (const std::exception&) {
                ++damaged;
            }
        }
        if (damaged > 0) logger->LogWarning(fmt::format("Skipped {} damaged line(s) of {}.", damaged, file));
        return events;
    });
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
