/*
 * Finds the game's data directory and claims it for one process. The lock's constructor makes the
 * directory, checks that it and its files can be used, then holds a flock on a file inside until
 * the object or the process ends.
 */
#include "platform/desktop/data_directory.hpp"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/desktop/data_files.hpp"

namespace Platform {

std::filesystem::path DefaultDataDirectory() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    // An unset or relative XDG_DATA_HOME falls back to .local/share under HOME.
    const auto dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "showroom-sprint";
}

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (!error && access(directory.c_str(), W_OK) == 0) {
        // Before anything of it is written: what can't be read must not be taken for lost, nor what can't be replaced
        // be played on unsaved.
        CheckDataFiles(directory);
        // Close-on-exec lets go of the lock when the process replaces itself through execv, so the
        // new image can take it.
        descriptor_ = open((directory / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (descriptor_ < 0) {
        // Otherwise errno still says why access or open failed.
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(
            fmt::format("Cannot write to the data directory {}: {}", directory.string(), error.message()));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor_);
        throw std::runtime_error(fmt::format("Another copy of the game is using {}", directory.string()));
    }
}

DataDirectoryLock::~DataDirectoryLock() { close(descriptor_); }

}  // namespace Platform
