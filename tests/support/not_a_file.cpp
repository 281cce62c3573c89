/*
 * Puts a folder, a FIFO or a link to a device where code expects a file, and later tells whether
 * it is still there. Only the FIFO has a watchdog thread, which starts to free blocked readers and
 * writers after 20 seconds and is joined before the path is removed.
 */
#include "support/not_a_file.hpp"

#include <chrono>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Testing {

namespace fs = std::filesystem;

NotAFile::NotAFile(fs::path path, Kind kind) : path_(std::move(path)), kind_(kind) {
    fs::create_directories(path_.parent_path());
    switch (kind_) {
        case Kind::Folder:
            // The inner folder shows whether the outer one was emptied or replaced, and makes a
            // plain removal of the outer one fail.
            fs::create_directories(path_ / "inside");
            break;
        case Kind::Fifo:
            if (mkfifo(path_.c_str(), 0666) != 0) throw std::system_error(errno, std::generic_category(), "mkfifo");
            // A writer let go then fails with an error rather than a signal.
            std::signal(SIGPIPE, SIG_IGN);
            watchdog_ = std::thread([this] { LetReadersGo(); });
            break;
        case Kind::Device:
            fs::create_symlink("/dev/null", path_);
            break;
    }
}

NotAFile::~NotAFile() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the mutex, so that the watchdog can't miss it between its check and its sleep.
        hasEnded_ = true;
    }
    ended_.notify_all();
    if (watchdog_.joinable()) watchdog_.join();
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

const char* NotAFile::Name(Kind kind) {
    // In the order of `Kind`, whose values index it.
    constexpr const char* kNames[] = {"a folder", "a FIFO", "a device"};
    return kNames[static_cast<int>(kind)];
}

bool NotAFile::IsIntact() const {
    std::error_code unknown;
    switch (kind_) {
        case Kind::Folder:
            return fs::is_directory(path_ / "inside", unknown);
        case Kind::Fifo:
            return fs::is_fifo(fs::symlink_status(path_, unknown));
        case Kind::Device:
            return fs::is_symlink(fs::symlink_status(path_, unknown)) &&
                   fs::read_symlink(path_, unknown) == "/dev/null";
    }
    return false;
}

void NotAFile::LetReadersGo() {
    using namespace std::chrono_literals;
    std::unique_lock lock(mutex_);
    if (ended_.wait_for(lock, 20s, [this] { return hasEnded_; })) return;
    // One blocked in opening it goes on once the other end has been opened too, and then finds that end closed.
    while (!ended_.wait_for(lock, 100ms, [this] { return hasEnded_; })) {
        for (const int end : {O_WRONLY, O_RDONLY}) {
            // With O_NONBLOCK the watchdog can't get stuck itself; opening to write just fails
            // while nobody reads.
            const int descriptor = open(path_.c_str(), end | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0) close(descriptor);
        }
    }
}

}  // namespace Testing
