#include "platform/desktop/data_files.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

enum class Kind { File, Folder };

struct KeptEntry {
    const char* path;  ///< Under the data directory; a folder comes before what it holds.
    Kind kind;
};

/// Everything that the game reads or writes in its data directory, besides the events folder's "*.json" files. Each
/// file may also have its name plus ".tmp" beside it, while it is being replaced.
constexpr KeptEntry kKept[] = {
    {"", Kind::Folder},
    {"lock", Kind::File},
    {"store.sqlite", Kind::File},
    {"store.sqlite-wal", Kind::File},
    {"store.sqlite-shm", Kind::File},
    {"game_data.json", Kind::File},
    {"analytics.jsonl", Kind::File},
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

/// Opens nothing but a regular file or a folder, so that no FIFO or device can hold the start up.
void Check(const fs::path& path, Kind kind) {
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
        close(descriptor);
        return;
    }
    DIR* folder = opendir(path.c_str());
    if (!folder) Refuse(path, std::strerror(errno));
    errno = 0;
    while (readdir(folder)) {
    }
    const int listed = errno;
    closedir(folder);
    if (listed != 0) Refuse(path, std::strerror(listed));
}

}  // namespace

void CheckDataFiles(const fs::path& directory) {
    for (const auto& [path, kind] : kKept) {
        Check(directory / path, kind);
        if (kind == Kind::File) Check(directory / (std::string(path) + ".tmp"), Kind::File);
    }
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(directory / kEventsFolder, absent)) {
        if (entry.path().extension() == ".json") Check(entry.path(), Kind::File);
    }
}

}  // namespace Platform
