#pragma once

#include <filesystem>

namespace Platform {

/// The user's XDG data directory for this game.
std::filesystem::path DefaultDataDirectory();

/// This process's sole use of a data directory, which it makes if need be. The system releases it however the
/// process ends.
class DataDirectoryLock {
public:
    /// Throws a one-line reason when the directory can't be written, holds a file that can't be read or
    /// replaced (`CheckDataFiles`), or is in use. Then nothing in it has been written.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

private:
    int descriptor_ = -1;
};

}  // namespace Platform
