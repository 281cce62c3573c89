#pragma once

#include <atomic>
#include <thread>

#include <sqlite3.h>

namespace Testing {

/// While it lives, the key-value store's files are reached the default way, with a count of the syncs that they ask of
/// the disk from the thread that made this: a frame that waits for the disk. Files opened meanwhile must be closed
/// before it goes.
class SyncsOnThisThread {
public:
    SyncsOnThisThread();
    ~SyncsOnThisThread();
    SyncsOnThisThread(const SyncsOnThisThread&) = delete;
    SyncsOnThisThread& operator=(const SyncsOnThisThread&) = delete;

    /// Since the last call.
    int Take() { return count_.exchange(0); }

    /// A file opened this way.
    struct File;

private:
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags);
    static int Sync(sqlite3_file* file, int flags);

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    std::thread::id thread_;
    std::atomic<int> count_ = 0;
};

}  // namespace Testing
