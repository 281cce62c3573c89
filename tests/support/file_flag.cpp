/*
 * Sets an inode flag for the life of an object, through the ioctls of Linux file systems. A
 * failure is kept in `isSet_` rather than thrown, and the destructor then leaves the file alone.
 */
#include "support/file_flag.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Testing {
namespace {

/// Adds or takes off the flag; answers whether that worked.
bool Change(const std::filesystem::path& path, unsigned flag, bool set) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    unsigned flags = 0;
    // The flags are read first, since setting them replaces the whole set at once.
    bool changed = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = set ? flags | flag : flags & ~flag;
    changed = changed && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return changed;
}

}  // namespace

FileFlag::FileFlag(std::filesystem::path path, Kind kind)
    : path_(std::move(path)), flag_(kind == Kind::Immutable ? FS_IMMUTABLE_FL : FS_APPEND_FL) {
    isSet_ = Change(path_, flag_, true);
}

FileFlag::~FileFlag() {
    if (isSet_) Change(path_, flag_, false);
}

}  // namespace Testing
