#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Tavrin {

enum class FileOperationError { Other = 0, NoDiskSpace = 1, SharingViolation = 2, FileNotFound = 3 };

/// Made in the `catch` block of the underlying error, which it classifies and keeps as its cause.
class FileOperationException : public std::runtime_error, public std::nested_exception {
public:
    FileOperationException(const std::string& filePath, const std::exception& cause);

    const std::string& FilePath() const { return filePath_; }
    FileOperationError Error() const { return error_; }

private:
    std::string filePath_;
    FileOperationError error_;
};

}  // namespace Tavrin
