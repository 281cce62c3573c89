#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/prelude.hpp"
#include "sdk/services/foundation/file_operation_exception.hpp"
#include "sdk/services/foundation/file_writer.hpp"

namespace Tavrin {

/// The root that a relative path starts from.
class TargetDirectory {
public:
    static TargetDirectory None() { return {"", false}; }  ///< The path is used as it is.
    static TargetDirectory Cache();                        ///< "Tavrin" in the temporary-cache directory.
    static TargetDirectory Persistent();                   ///< "Tavrin" in the persistent-data directory.
    static TargetDirectory StreamingAssets();              ///< Files shipped with the game; read-only.

    std::string ToPath(const std::string& relativePath) const;
    bool IsReadOnly() const { return isReadOnly_; }

private:
    TargetDirectory(std::string rootPath, bool isReadOnly) : rootPath_(std::move(rootPath)), isReadOnly_(isReadOnly) {}

    std::string rootPath_;
    bool isReadOnly_;
};

struct FileSearchOptions {
    std::string pattern = "*";  ///< A file name with the wildcards * and ?.
    bool includeSubdirectories = false;
};

/// The SDK's file access. The plain operations block and may be called from any thread; the `Async` ones are called
/// on the main thread and do their work on another. Failures are `FileOperationException`s.
class IFileSystem {
public:
    static IFileSystem& Default();

    virtual ~IFileSystem() = default;

    virtual bool FileExists(const std::string& path, const TargetDirectory& directory) = 0;
    bool FileExists(const std::string& path) { return FileExists(path, TargetDirectory::None()); }

    /// Full paths, sorted; none when the directory does not exist.
    virtual std::vector<std::string> EnumerateFiles(const std::string& path, const TargetDirectory& directory,
                                                    const FileSearchOptions& options) = 0;
    std::vector<std::string> EnumerateFiles(const std::string& path, const TargetDirectory& directory) {
        return EnumerateFiles(path, directory, {});
    }

    virtual void DeleteFile(const std::string& path, const TargetDirectory& directory) = 0;
    void DeleteFile(const std::string& path) { DeleteFile(path, TargetDirectory::None()); }

    /// Creates the parent directory when it is missing.
    virtual std::unique_ptr<FileWriter> OpenWritingStream(const std::string& path, FileMode mode, FileShare share) = 0;

    virtual std::string ReadTextFile(const std::string& path, const TargetDirectory& directory) = 0;
    std::vector<std::string> ReadTextFileLines(const std::string& path,
                                               const TargetDirectory& directory = TargetDirectory::None());

    /// None when the file is missing or cannot be read.
    std::optional<std::string> TryReadTextFile(const std::string& path, const TargetDirectory& directory);

    /// Creates the parent directory, then replaces the file atomically: a crash leaves the old text or the new.
    virtual void WriteTextFile(const std::string& path, const TargetDirectory& directory,
                               const std::string& contents) = 0;

    Task<std::string> ReadTextFileAsync(std::string path, TargetDirectory directory);
    Task<std::optional<std::string>> TryReadTextFileAsync(std::string path, TargetDirectory directory);
    Task<> WriteTextFileAsync(std::string path, TargetDirectory directory, std::string contents);
};

}  // namespace Tavrin
