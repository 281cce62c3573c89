#include "platform/desktop/data_files.hpp"

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

enum class Kind { File, Folder };

/// How the game changes a file: by a new one renamed over it, or by writing into it.
enum class Change { Replaced, InPlace };

struct KeptEntry {
    const char* path;  ///< Under the data directory; a folder comes before what it holds.
    Kind kind;
    Change change = Change::Replaced;  ///< Of a file; in a folder, files are made, replaced and removed.
};

/// Everything that the game, the SDK and the store's library open in the data directory, besides the events folder's
/// "*.json" files. Each file may also have its name plus ".tmp" beside it, while it is being replaced, which is written
/// into. Nothing else is opened there: the legacy "EventStorage" folder is only measured, by its entries' sizes.
constexpr KeptEntry kKept[] = {
    {"", Kind::Folder},
    {"lock", Kind::File, Change::InPlace},
    {"store.sqlite", Kind::File, Change::InPlace},
    // The store's library opens these beside it, a journal left by an older store to roll it back.
    {"store.sqlite-journal", Kind::File, Change::InPlace},
    {"store.sqlite-wal", Kind::File, Change::InPlace},
    {"store.sqlite-shm", Kind::File, Change::InPlace},
    {"game_data.json", Kind::File},
    // Appended to, and replaced by its newer half when it is full.
    {"analytics.jsonl", Kind::File, Change::InPlace},
    {"Tavrin", Kind::Folder},
    {"Tavrin/Analytics", Kind::Folder},
    {"Tavrin/Analytics/analytics-database.json", Kind::File},
    {"Tavrin/varix", Kind::Folder},
    {"Tavrin/varix/remote-config-cache.json", Kind::File},
    {"Tavrin/TavrinAnalytics", Kind::Folder},
    {"Tavrin/TavrinAnalytics/FailedEvents", Kind::Folder},
};
constexpr const char* kEventsFolder = "Tavrin/TavrinAnalytics/FailedEvents";

[[noreturn]] void Refuse(const fs::path& path, const std::string& reason) {
    throw std::runtime_error(fmt::format("Cannot use {}: {}", path.string(), reason));
}

const char* KindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a file";
}

/// What the game could read but never replace would be lost unseen at its first save, so it ends the start instead.
/// `descriptor` is open on it, for reading.
void CheckChangeable(const fs::path& path, Kind kind, Change change, int descriptor) {
    const char* never = kind == Kind::Folder        ? "nothing in it can be replaced"
                        : change == Change::InPlace ? "it can't be written"
                                                    : "it can't be replaced";
    // A file system without such flags has none set.
    unsigned flags = 0;
    if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0) flags = 0;
    if (flags & FS_IMMUTABLE_FL) Refuse(path, fmt::format("it is immutable, so {}", never));
    if (flags & FS_APPEND_FL) Refuse(path, fmt::format("it is append-only, so {}", never));
    if (kind == Kind::File && change == Change::Replaced) return;
    const int rights = kind == Kind::Folder ? W_OK | X_OK : W_OK;
    if (faccessat(AT_FDCWD, path.c_str(), rights, AT_EACCESS) != 0) {
        Refuse(path, fmt::format("{}: {}", never, std::strerror(errno)));
    }
}

/// Opens nothing but a regular file or a folder, so that no FIFO or device can hold the start up.
void Check(const fs::path& path, Kind kind, Change change) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return;
        Refuse(path, std::strerror(errno));
    }
    const bool wanted = kind == Kind::File ? S_ISREG(info.st_mode) : S_ISDIR(info.st_mode);
    if (!wanted) {
        const char* expected = kind == Kind::File ? "a file" : "a folder";
        Refuse(path, fmt::format("it is {}, not {}", KindName(info.st_mode), expected));
    }
    if (kind == Kind::File) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) Refuse(path, std::strerror(errno));
        try {
            CheckChangeable(path, kind, change, descriptor);
        } catch (...) {
            close(descriptor);
            throw;
        }
        close(descriptor);
        return;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(path.c_str()), closedir);
    if (!folder) Refuse(path, std::strerror(errno));
    errno = 0;
    while (readdir(folder.get())) {
    }
    if (errno != 0) Refuse(path, std::strerror(errno));
    CheckChangeable(path, kind, change, dirfd(folder.get()));
}

/// The file, and its name plus ".tmp", which is written into as the file is replaced.
void CheckFile(const fs::path& path, Change change) {
    Check(path, Kind::File, change);
    Check(path.string() + ".tmp", Kind::File, Change::InPlace);
}

}  // namespace

void CheckDataFiles(const fs::path& directory) {
    for (const auto& [path, kind, change] : kKept) {
        const fs::path at = *path ? directory / path : directory;
        if (kind == Kind::Folder) Check(at, kind, change);
        if (kind == Kind::File) CheckFile(at, change);
    }
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(directory / kEventsFolder, absent)) {
        if (entry.path().extension() == ".json") CheckFile(entry.path(), Change::Replaced);
    }
}

}  // namespace Platform
