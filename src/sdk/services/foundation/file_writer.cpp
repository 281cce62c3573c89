#include "sdk/services/foundation/file_writer.hpp"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sdk/services/foundation/file_operation_exception.hpp"

namespace Tavrin {
namespace {

int OpenFlags(FileMode mode) {
    // Not blocking, since opening a FIFO waits for a reader. A regular file ignores the flag.
    int flags = O_RDWR | O_CLOEXEC | O_NONBLOCK;
    if (mode != FileMode::Open && mode != FileMode::Truncate) flags |= O_CREAT;
    if (mode == FileMode::CreateNew) flags |= O_EXCL;
    if (mode == FileMode::Append) flags |= O_APPEND;
    return flags;
}

}  // namespace

FileWriter::FileWriter(std::string path, FileMode mode, FileShare share)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), OpenFlags(mode), 0666)) {
    if (descriptor_ < 0) Fail(errno);

    // The file is emptied only once the lock is held, so a refused writer destroys nothing.
    const bool truncate = mode == FileMode::Create || mode == FileMode::Truncate;
    const int lock = share == FileShare::ReadWrite ? LOCK_SH : LOCK_EX;
    struct stat facts {};
    int systemError = 0;
    if (fstat(descriptor_, &facts) != 0) {
        systemError = errno;
    } else if (!S_ISREG(facts.st_mode)) {
        systemError = EINVAL;
    } else if (flock(descriptor_, lock | LOCK_NB) != 0 || (truncate && ftruncate(descriptor_, 0) != 0)) {
        systemError = errno;
    }
    if (systemError != 0) {
        close(descriptor_);
        Fail(systemError);
    }
}

FileWriter::~FileWriter() {
    if (descriptor_ >= 0) close(descriptor_);
}

void FileWriter::Close() {
    if (close(std::exchange(descriptor_, -1)) != 0) Fail(errno);
}

void FileWriter::Write(std::string_view text) {
    // Where this text begins: at the end of the file when every write is appended there.
    const off_t start = lseek(descriptor_, 0, (fcntl(descriptor_, F_GETFL) & O_APPEND) != 0 ? SEEK_END : SEEK_CUR);
    while (!text.empty()) {
        const ssize_t written = write(descriptor_, text.data(), text.size());
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
        if (written >= 0 || errno == EINTR) continue;
        const int systemError = errno;
        // A full disk may have taken part of the text.
        if (start >= 0 && ftruncate(descriptor_, start) == 0) lseek(descriptor_, start, SEEK_SET);
        Fail(systemError);
    }
}

void FileWriter::Fail(int systemError) const {
    throw FileOperationException(path_, std::system_error(systemError, std::generic_category()));
}

}  // namespace Tavrin
