#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.hpp"

namespace Engine {

/// A file that is replaced off the main thread, so that a slow disk never holds up a frame. Writes never overlap, the
/// one asked for last is the one that stays, and those still queued at quit are carried out. Main thread only.
class BackgroundFile {
public:
    /// Runs on a worker, or on the caller of `WriteNow`. Writes through `Files::Replace` unless another is given.
    using Writer = std::function<void(const std::filesystem::path& file, const std::string& contents)>;

    explicit BackgroundFile(std::filesystem::path path, Writer write = {});

    const std::filesystem::path& Path() const { return path_; }

    /// Fails as the writer throws. A write that a later one overtook succeeds without writing.
    Task<> Write(std::string contents);
    /// Writes on this thread, after any write under way, for when the process may end soon. Throws as the writer.
    void WriteNow(const std::string& contents);

private:
    struct Progress;

    std::filesystem::path path_;
    Writer write_;
    std::uint64_t lastRequested_ = 0;
    std::shared_ptr<Progress> progress_;
};

}  // namespace Engine
