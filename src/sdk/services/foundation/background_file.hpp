#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/task.hpp"

namespace Tavrin {

class IFileSystem;

/// A file in the SDK's persistent directory that is replaced off the main thread. Writes never overlap, the one asked
/// for last is the one that stays, and those still queued at quit are carried out. Main thread only.
class BackgroundFile {
public:
    BackgroundFile(IFileSystem& fileSystem, const std::string& relativePath);

    const std::string& Path() const { return path_; }

    /// Fails with `FileOperationException`.
    Engine::Task<> Write(std::string contents);

private:
    struct Progress;

    IFileSystem& fileSystem_;
    std::string path_;
    std::uint64_t lastRequested_ = 0;
    std::shared_ptr<Progress> progress_;
};

}  // namespace Tavrin
