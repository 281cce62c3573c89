#include "sdk/services/foundation/file_writer.hpp"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "sdk/services/foundation/file_operation_exception.hpp"

namespace Tavrin {
namespace {

int OpenFlags(FileMode mode) {
    int flags = O_RDWR | O_CLOEXEC;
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
    if (flock(descriptor_, lock | LOCK_NB) != 0 || (truncate && ftruncate(descriptor_, 0) != 0)) {
        const int systemError = errno;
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
    while (!text.empty()) {
        const ssize_t written = write(descriptor_, text.data(), text.size());
        if (written < 0 && errno != EINTR) Fail(errno);
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void FileWriter::Fail(int systemError) const {
    throw FileOperationException(path_, std::system_error(systemError, std::generic_category()));
}

}  // namespace Tavrin
