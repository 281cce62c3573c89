#pragma once

#include <filesystem>

namespace Testing {

/// An immutable or append-only flag on a file or folder for as long as it lives, taken off as it ends, so that the
/// test's directory can still be removed. Setting one takes a file system that has such flags and a user who may set
/// them (root); elsewhere it is not set, and `IsSet` says so.
class FileFlag {
public:
    enum class Kind { Immutable, AppendOnly };

    FileFlag(std::filesystem::path path, Kind kind);
    FileFlag(const FileFlag&) = delete;
    ~FileFlag();

    bool IsSet() const { return isSet_; }

private:
    std::filesystem::path path_;
    unsigned flag_;
    bool isSet_ = false;
};

}  // namespace Testing
