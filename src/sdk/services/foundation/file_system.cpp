/*
 * Implements the SDK's file access on the standard library and the engine's file helpers. A call
 * joins its path to a `TargetDirectory`, does its work inside a wrapper that turns system errors
 * into `FileOperationException`, and the line-wise, `Try` and `Async` variants build on those
 * plain operations. Text writes take turns on one mutex.
 */
#include "sdk/services/foundation/file_system.hpp"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <fnmatch.h>

#include "engine/async/workers.hpp"
#include "engine/storage/files.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/foundation/errors.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSdkFolder = "Tavrin";

// The throw must stay inside the `catch` block, since that is where the new exception picks up its
// cause. `filesystem_error` is a `system_error` and is covered; other exceptions pass through
// unchanged.
auto ReportingErrorsAt(const std::string& path, auto operation) {
    try {
        return operation();
    } catch (const std::system_error& error) {
        throw FileOperationException(path, error);
    }
}

std::vector<std::string> MatchingFiles(const fs::path& directory, const FileSearchOptions& options) {
    std::vector<std::string> files;
    if (!fs::is_directory(directory)) return files;
    for (fs::recursive_directory_iterator entry(directory), end; entry != end; ++entry) {
        // Moving to the next entry switches recursion on again, so this has to be repeated for
        // each one.
        if (!options.includeSubdirectories) entry.disable_recursion_pending();
        // Matches the bare file name, case-sensitively: "*.json" finds "a.json" but not "a.JSON".
        // `fnmatch` returns 0 for a match.
        if (entry->is_regular_file() && fnmatch(options.pattern.c_str(), entry->path().filename().c_str(), 0) == 0) {
            files.push_back(entry->path());
        }
    }
    // The iterator's order is unspecified; sorting gives callers a stable one.
    std::ranges::sort(files);
    return files;
}

// Asked for each time, so that file traffic obeys the log filter as soon as there is one.
void Trace(const std::string& message) { LoggerFactory::Create("Tavrin.Sdk.DefaultFileSystem")->LogTrace(message); }

class DefaultFileSystem final : public IFileSystem {
    bool FileExists(const std::string& path, const TargetDirectory& directory) override {
        // Takes the error in place of an exception, so a path that cannot be examined counts as
        // missing. A directory gives false as well.
        std::error_code unreadable;
        return fs::is_regular_file(directory.ToPath(path), unreadable);
    }

    std::vector<std::string> EnumerateFiles(const std::string& path, const TargetDirectory& directory,
                                            const FileSearchOptions& options) override {
        const std::string fullPath = directory.ToPath(path);
        return ReportingErrorsAt(fullPath, [&] { return MatchingFiles(fullPath, options); });
    }

    void DeleteFile(const std::string& path, const TargetDirectory& directory) override {
        const std::string fullPath = directory.ToPath(path);
        // Removing a file that does not exist is no error; `remove` merely returns false, which is
        // ignored.
        ReportingErrorsAt(fullPath, [&] { fs::remove(fullPath); });
    }

    std::unique_ptr<FileWriter> OpenWritingStream(const std::string& path, FileMode mode, FileShare share) override {
        // Made absolute first, because a bare "log.txt" has an empty parent path; now its parent
        // is the working directory.
        ReportingErrorsAt(path, [&] { fs::create_directories(fs::absolute(path).parent_path()); });
        return std::make_unique<FileWriter>(path, mode, share);
    }

    std::string ReadTextFile(const std::string& path, const TargetDirectory& directory) override {
        const std::string fullPath = directory.ToPath(path);
        Trace("Reading text file from " + fullPath + ".");
        return ReportingErrorsAt(fullPath, [&] { return Files::Read(fullPath); });
    }

    void WriteTextFile(const std::string& path, const TargetDirectory& directory,
                       const std::string& contents) override {
        // Checked before the path is resolved or the lock taken. This is a misuse and not a file
        // failure, hence the different exception class.
        if (directory.IsReadOnly()) {
            throw InvalidOperationException("Cannot write to StreamingAssets directory outside of Editor!");
        }
        const std::string fullPath = directory.ToPath(path);
        Trace("Writing text file to " + fullPath + ".");
        // Two writers of one file would share its temporary file.
        const std::lock_guard lock(writeMutex_);
        ReportingErrorsAt(fullPath, [&] { Files::Replace(fullPath, contents); });
    }

    // One lock for the whole file system, so writes to different files wait for each other too.
    std::mutex writeMutex_;
};

}  // namespace

// The root is looked up on each call, so it follows the running application; an object made
// earlier keeps its old root.
TargetDirectory TargetDirectory::Cache() { return {ApplicationInfo::Current().temporaryCachePath / kSdkFolder, false}; }

TargetDirectory TargetDirectory::Persistent() {
    return {ApplicationInfo::Current().persistentDataPath / kSdkFolder, false};
}

TargetDirectory TargetDirectory::StreamingAssets() { return {ApplicationInfo::Current().streamingAssetsPath, true}; }

// An empty root leaves the path as it is, which is how `None` works. "/data/Tavrin" and "a.json"
// give "/data/Tavrin/a.json", while an absolute second path replaces the root.
std::string TargetDirectory::ToPath(const std::string& relativePath) const {
    return fs::path(rootPath_) / relativePath;
}

IFileSystem& IFileSystem::Default() {
    static DefaultFileSystem fileSystem;
    return fileSystem;
}

std::vector<std::string> IFileSystem::ReadTextFileLines(const std::string& path, const TargetDirectory& directory) {
    std::vector<std::string> lines;
    std::istringstream text(ReadTextFile(path, directory));
    for (std::string line; std::getline(text, line);) {
        // Drops the rest of a Windows line end: "a\r\nb\n" gives "a" and "b". Blank lines are
        // kept, and an empty file gives no lines.
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::optional<std::string> IFileSystem::TryReadTextFile(const std::string& path, const TargetDirectory& directory) {
    // Spares the ordinary missing file an exception; the `catch` below covers one that vanishes or
    // fails after this check.
    if (!FileExists(path, directory)) return std::nullopt;
    try {
        return ReadTextFile(path, directory);
    } catch (const FileOperationException&) {
        return std::nullopt;
    }
}

Task<std::string> IFileSystem::ReadTextFileAsync(std::string path, TargetDirectory directory) {
    // Path and directory are copied, since the parameters are gone once this returns. `this` is a
    // bare pointer, so the file system must outlive the task.
    return Workers::Run([=, this] { return ReadTextFile(path, directory); });
}

Task<std::optional<std::string>> IFileSystem::TryReadTextFileAsync(std::string path, TargetDirectory directory) {
    return Workers::Run([=, this] { return TryReadTextFile(path, directory); });
}

Task<> IFileSystem::WriteTextFileAsync(std::string path, TargetDirectory directory, std::string contents) {
    // Runs the blocking write on a worker, where it waits for the same mutex as direct calls.
    return Workers::Run([=, this] { WriteTextFile(path, directory, contents); });
}

}  // namespace Tavrin
