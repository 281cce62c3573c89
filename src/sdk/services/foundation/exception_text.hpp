#pragma once

#include <exception>
#include <string>

namespace Tavrin {

/// "Class: message" for the innermost cause, then a line "Rethrow as Class: message" for each exception around it.
/// An exception records its cause by deriving from `std::nested_exception`.
std::string ExceptionText(const std::exception_ptr& exception);

/// The class's short name, a space and the message.
std::string TypeAndMessage(const std::exception& exception);

/// Writes `ExceptionText` to the engine's log as an error.
void LogException(const std::exception_ptr& exception);

}  // namespace Tavrin
