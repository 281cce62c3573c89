#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Testing {

/// Something that stands where a file should be and is no regular file, made at once and removed as it ends. Whoever
/// waits on the FIFO is let go after a while, a reader with nothing to read and a writer with nobody to read, so that
/// a test of code which must never wait on it fails rather than hangs.
class NotAFile {
public:
    enum class Kind { Folder, Fifo, Device };
    static constexpr Kind kKinds[] = {Kind::Folder, Kind::Fifo, Kind::Device};

    NotAFile(std::filesystem::path path, Kind kind);
    NotAFile(const NotAFile&) = delete;
    ~NotAFile();

    static const char* Name(Kind kind);
    /// Still there, as it was made.
    bool IsIntact() const;

private:
    void LetReadersGo();

    std::filesystem::path path_;
    Kind kind_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool hasEnded_ = false;
    std::thread watchdog_;
};

}  // namespace Testing
