#include "sdk/services/analytics_backend/event_storage.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/text/strings.hpp"
#include "sdk/services/foundation/exception_text.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

EventStorage::EventStorage(IFileSystem& fileSystem)
    : fileSystem_(fileSystem),
      directory_(TargetDirectory::Persistent().ToPath("TavrinAnalytics/FailedEvents")),
      logger_(LoggerFactory::Create<EventStorage>()) {}

EventStorage::~EventStorage() {
    disk_.Finish();
    CloseWriter();
}

void EventStorage::Write(EventList events) {
    disk_.Post([this, events = std::move(events)] {
        if (const std::size_t lost = Append(events)) {
            logger_->LogError(
                fmt::format("Failed events storage is closed. {} event{} will be lost!", lost, lost == 1 ? "" : "s"));
        }
    });
}

void EventStorage::WriteNow(EventList events) {
    constexpr const char* kAtRisk = "{}, if the session terminates {} events will be lost.";
    if (!events.empty() && disk_.IsBusy()) logger_->LogInfo(fmt::format(kAtRisk, "Semaphore is busy", events.size()));
    // With every job ended, this thread has the files to itself.
    disk_.Finish();
    if (const std::size_t lost = Append(events)) {
        logger_->LogError(fmt::format(kAtRisk, "File writer failed to open", lost));
    }
}

Task<std::optional<StoredFile>> EventStorage::ReadNext() {
    return disk_.Run([this]() -> std::optional<StoredFile> {
        const std::optional<std::string> file = FileForReading();
        if (!file) return std::nullopt;
        return StoredFile{*file, Parse(*file)};
    });
}

Task<> EventStorage::KeepOnly(StoredFile remainder) {
    return disk_.Run([this, remainder = std::move(remainder)] {
        if (remainder.events.empty()) return fileSystem_.DeleteFile(remainder.path);
        std::string lines;
        for (const RuntimeAnalyticsEvent& event : remainder.events) lines += event.ToStoredLine() + '\n';
        fileSystem_.WriteTextFile(remainder.path, TargetDirectory::None(), lines);
    });
}

std::size_t EventStorage::Append(std::span<const RuntimeAnalyticsEvent> events) {
    try {
        for (; !events.empty(); events = events.subspan(1)) {
            // Being full was reported once, and is no news with each further event.
            if ((!writer_ || spaceLeft_ == 0) && !OpenWriter()) return isFull_ ? 0 : events.size();
            WriteLine(events.front());
        }
    } catch (const std::exception&) {
        logger_->LogError("Error while writing events to disk. ", std::current_exception());
    }
    return 0;
}

void EventStorage::WriteLine(const RuntimeAnalyticsEvent& event) {
    try {
        writer_->Write(event.ToStoredLine() + '\n');
        --spaceLeft_;
    } catch (const std::exception& error) {
        logger_->LogError(fmt::format("Cannot write event {} to disk. {}", event.eventName, TypeAndMessage(error)));
        // Part of the line may be in the file, and would take the next one with it.
        CloseWriter();
    }
}

bool EventStorage::OpenWriter() {
    CloseWriter();
    const std::optional<std::string> file = UnusedFile();
    const bool wasFull = std::exchange(isFull_, !file);
    if (!file) {
        if (!wasFull) logger_->LogWarning("Failed events storage is full. Events are dropped until some are sent.");
        return false;
    }
    try {
        writer_ = fileSystem_.OpenWritingStream(*file, FileMode::CreateNew, FileShare::Read);
    } catch (const std::exception& error) {
        logger_->LogError("Failed to open file writer. Reason: " + TypeAndMessage(error));
        return false;
    }
    writerPath_ = *file;
    spaceLeft_ = kStorageFileSize;
    return true;
}

void EventStorage::CloseWriter() {
    try {
        if (const auto writer = std::exchange(writer_, nullptr)) writer->Close();
    } catch (const FileOperationException&) {
        const std::string name = std::filesystem::path(writerPath_).filename();
        logger_->LogError("Cannot close storage slot " + name + ". ", std::current_exception());
    }
}

std::optional<std::string> EventStorage::UnusedFile() {
    for (int number = 1; number <= kMostFiles; ++number) {
        const std::string file = fmt::format("{}/events_{}.json", directory_, number);
        // A folder of that name would refuse every event sent its way, so it is passed over like a file.
        std::error_code unknown;
        if (!fileSystem_.FileExists(file) && !std::filesystem::exists(std::filesystem::symlink_status(file, unknown))) {
            return file;
        }
    }
    return std::nullopt;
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

EventList EventStorage::Parse(const std::string& file) {
    EventList events;
    std::size_t damaged = 0;
    for (const std::string& line : fileSystem_.ReadTextFileLines(file)) {
        try {
            if (!Trim(line).empty()) events.push_back(RuntimeAnalyticsEvent::FromStoredLine(line));
        } catch (const std::exception&) {
            ++damaged;
        }
    }
    if (damaged > 0) logger_->LogWarning(fmt::format("Skipped {} damaged line(s) of {}.", damaged, file));
    return events;
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
