#include "sdk/services/analytics_backend/event_storage.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/storage/files.hpp"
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
        while (const std::optional<std::string> file = FileForReading()) {
            try {
                return StoredFile{*file, Parse(*file)};
            } catch (const FileOperationException& error) {
                // Not damage: what it holds may be whole, so it stays, and is passed over until the next start.
                unreadable_.insert(*file);
                logger_->LogError("Cannot read stored events, which are left where they are. " + TypeAndMessage(error));
            }
        }
        return std::nullopt;
    });
}

Task<> EventStorage::KeepOnly(StoredFile remainder) {
    return disk_.Run([this, remainder = std::move(remainder)] {
        std::string lines;
        for (const RuntimeAnalyticsEvent& event : remainder.events) lines += event.ToStoredLine() + '\n';
        ReplaceLines(remainder.path, lines);
    });
}

void EventStorage::ReplaceLines(const std::string& file, const std::string& lines) {
    if (lines.empty()) return fileSystem_.DeleteFile(file);
    fileSystem_.WriteTextFile(file, TargetDirectory::None(), lines);
}

std::size_t EventStorage::Append(std::span<const RuntimeAnalyticsEvent> events) {
    std::string failure;
    std::size_t written = 0;
    try {
        for (; written < events.size(); ++written) {
            if (!writer_ || spaceLeft_ == 0) {
                failure = OpenWriter();
                if (!writer_) break;
            }
            failure = WriteLine(events[written]);
            if (!failure.empty()) break;
            failing_ = false;
        }
    } catch (const std::exception&) {
        logger_->LogError("Error while writing events to disk. ", std::current_exception());
        return 0;
    }
    // A disk that stays full would say the same for every event.
    if (failure.empty() || std::exchange(failing_, true)) return 0;
    logger_->LogError(failure);
    return events.size() - written;
}

std::string EventStorage::WriteLine(const RuntimeAnalyticsEvent& event) {
    try {
        writer_->Write(event.ToStoredLine() + '\n');
        --spaceLeft_;
        return {};
    } catch (const std::exception& error) {
        const bool holdsNothing = spaceLeft_ == kStorageFileSize;
        // The writer takes back what it wrote of the line, if it can; if not, a torn line would take the next one with
        // it, so the file is left with its whole lines.
        CloseWriter();
        if (holdsNothing) {
            try {
                fileSystem_.DeleteFile(writerPath_);
            } catch (const FileOperationException&) {
                // An empty file holds up nothing: it is read as no events, and deleted.
            }
        }
        return fmt::format("Cannot write event {} to disk. {}", event.eventName, TypeAndMessage(error));
    }
}

std::string EventStorage::OpenWriter() {
    CloseWriter();
    const std::optional<std::string> file = UnusedFile();
    const bool wasFull = std::exchange(isFull_, !file);
    if (!file) {
        if (!wasFull) logger_->LogWarning("Failed events storage is full. Events are dropped until some are sent.");
        return {};
    }
    try {
        writer_ = fileSystem_.OpenWritingStream(*file, FileMode::CreateNew, FileShare::Read);
    } catch (const std::exception& error) {
        return "Failed to open file writer. Reason: " + TypeAndMessage(error);
    }
    writerPath_ = *file;
    spaceLeft_ = kStorageFileSize;
    return {};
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
    std::erase_if(files, [&](const std::string& file) { return unreadable_.contains(file); });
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
    std::string good;
    std::string damaged;
    std::size_t damagedCount = 0;
    for (const std::string& line : fileSystem_.ReadTextFileLines(file)) {
        try {
            if (Trim(line).empty()) continue;
            events.push_back(RuntimeAnalyticsEvent::FromStoredLine(line));
            good += line + '\n';
        } catch (const std::exception&) {
            damaged += line + '\n';
            ++damagedCount;
        }
    }
    if (damagedCount == 0) return events;
    // The file goes once its good lines are sent, and the damaged ones with it unless they are kept apart. Once kept,
    // they leave it: else every read would keep them again, for as long as its good lines can't be sent.
    std::string keptAs = "nowhere";
    try {
        keptAs = Engine::Files::SetAside(file, damaged).string();
        ReplaceLines(file, good);
    } catch (const std::exception& error) {
        logger_->LogError("Cannot keep the damaged lines of " + file + " apart. " + TypeAndMessage(error));
    }
    logger_->LogWarning(fmt::format("Skipped {} damaged line(s) of {}, kept as {}.", damagedCount, file, keptAs));
    return events;
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
