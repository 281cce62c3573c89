/*
 * Reads whole regular files, and replaces them by writing a synced neighbour and renaming it over
 * the old name. Reading and replacing both pass through `OpenRegular`, which turns away folders,
 * FIFOs and devices. Errors carry the system's code, by which `RefuseUnreadable` tells an absent
 * file, which may be created, from one that is there but can't be opened.
 */
#include "engine/storage/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at each call, so a call that relies on it must come straight
// after the system call that failed, before anything else can change `errno`.
[[noreturn]] void Fail(const char* what, const fs::path& file, int systemError = errno) {
    throw fs::filesystem_error(what, file, std::error_code(systemError, std::generic_category()));
}

/// An open file, closed as it ends.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    // Leaves -1 behind, so that only the new owner closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int Get() const { return descriptor_; }
    /// Unlike the destructor, reports a write that the system gives up on only now.
    bool Close() { return close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

Descriptor OpenRegular(const fs::path& file) {
    // Not blocking, since a FIFO opened to be read waits for a writer. A regular file ignores the flag.
    Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (descriptor.Get() < 0) Fail("cannot open", file);
    struct stat facts {};
    if (fstat(descriptor.Get(), &facts) != 0) Fail("cannot open", file);
    // The kind is asked of the open descriptor rather than the name, so it is that of the very
    // file the caller goes on to read.
    if (!S_ISREG(facts.st_mode)) Fail("not a regular file", file, S_ISDIR(facts.st_mode) ? EISDIR : EINVAL);
    return descriptor;
}

// A rename needs no right to read the file it replaces, so it would succeed over an unreadable
// one. Opening is the whole test; the descriptor is closed again at once.
void RefuseUnreadable(const fs::path& file) {
    try {
        OpenRegular(file);
    } catch (const fs::filesystem_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) {
            Fail("will not replace what can't be read", file, error.code().value());
        }
    }
}

void WriteAndSync(const fs::path& file, std::string_view contents) {
    // Not blocking, so that a FIFO at the name fails this write rather than holding it up; the failure removes it.
    Descriptor descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666));
    if (descriptor.Get() < 0) Fail("cannot create", file);
    while (!contents.empty()) {
        const ssize_t written = write(descriptor.Get(), contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no `errno`, so it is reported as `EIO` rather than looping
        // forever.
        if (written <= 0) Fail("cannot write", file, written < 0 ? errno : EIO);
        // A write may take only part: of 10000 bytes with 4096 written, 5904 remain for the next
        // round.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    // The sync must come before the rename in `Replace`, or the name could come to stand for
    // contents that a power cut loses.
    if (fsync(descriptor.Get()) != 0 || !descriptor.Close()) Fail("cannot write", file);
}

fs::path FreeNameBeside(const fs::path& file) {
    fs::path target = file.string() + ".damaged";
    // "a.db" gives "a.db.damaged", then "a.db.damaged-2", then "a.db.damaged-3".
    for (int number = 2; fs::exists(target); ++number) target = file.string() + ".damaged-" + std::to_string(number);
    return target;
}

}  // namespace

std::string Read(const fs::path& file) { return Read(file, SIZE_MAX); }

std::string Read(const fs::path& file, std::size_t mostBytes) {
    const Descriptor descriptor = OpenRegular(file);
    std::string contents;
    char buffer[16384];
    while (contents.size() < mostBytes) {
        // Never asks for more than the limit leaves: with 20000 as the limit, at most 16384 bytes,
        // and after a full read at most 3616.
        const ssize_t count = read(descriptor.Get(), buffer, std::min(sizeof buffer, mostBytes - contents.size()));
        if (count == 0) break;
        if (count > 0) {
            contents.append(buffer, static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("cannot read", file);
        }
    }
    return contents;
}

void Replace(const fs::path& file, std::string_view contents) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    RefuseUnreadable(file);
    // Beside the file, so that both names are on one file system, as an atomic rename requires.
    const fs::path temporary = file.string() + ".tmp";
    try {
        WriteAndSync(temporary, contents);
        fs::rename(temporary, file);
    } catch (...) {
        // Taking an error code keeps a failed removal from throwing in place of the error that is
        // passed on below.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

fs::path SetAside(const fs::path& file) {
    const fs::path target = FreeNameBeside(file);
    fs::rename(file, target);
    return target;
}

fs::path SetAside(const fs::path& file, std::string_view damagedPart) {
    const fs::path target = FreeNameBeside(file);
    Replace(target, damagedPart);
    return target;
}

fs::path ProgramDirectory() {
    static const fs::path directory = fs::read_symlink("/proc/self/exe").parent_path();
    return directory;
}

fs::path AssetDirectory() { return ProgramDirectory() / "assets"; }

std::string ReadAsset(const fs::path& relativePath) { return Read(AssetDirectory() / relativePath); }

}  // namespace Engine::Files
