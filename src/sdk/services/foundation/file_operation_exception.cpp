/*
 * Sorts a failed file operation into a few kinds by its system error code and puts path, kind and
 * reason into the message.
 */
#include "sdk/services/foundation/file_operation_exception.hpp"

#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace Tavrin {
namespace {

FileOperationError Classify(const std::exception& cause) {
    const auto* systemError = dynamic_cast<const std::system_error*>(&cause);
    // An exception without a system code is taken as 0 and ends in `Other`. The bare value is
    // compared, so the code is expected to be an `errno` number: `ENOSPC` gives `NoDiskSpace`.
    switch (systemError != nullptr ? systemError->code().value() : 0) {
        case ENOSPC:
        case EDQUOT:
            return FileOperationError::NoDiskSpace;
        case EACCES:
        case EPERM:
        case EBUSY:
        case EWOULDBLOCK:
            return FileOperationError::SharingViolation;
        case ENOENT:
        case ENOTDIR:
            return FileOperationError::FileNotFound;
        default:
            return FileOperationError::Other;
    }
}

const char* NameOf(FileOperationError error) {
    // Indexed by the enumerator's value, so the order must follow `FileOperationError`, and a new
    // kind needs a name here.
    constexpr std::array kNames = {"Other", "NoDiskSpace", "SharingViolation", "FileNotFound"};
    return kNames[static_cast<std::size_t>(error)];
}

}  // namespace

// The cause is classified twice because the message is built in the base, before `error_` exists.
FileOperationException::FileOperationException(const std::string& filePath, const std::exception& cause)
    : std::runtime_error(fmt::format("File operation at {} failed. Error: {}. Reason: {}", filePath,
                                     NameOf(Classify(cause)), cause.what())),
      filePath_(filePath),
      error_(Classify(cause)) {}

}  // namespace Tavrin
