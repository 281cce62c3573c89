#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Tavrin {

/// An operation that cannot be done in the present state. Thrown from a `catch` block, it records its cause.
class InvalidOperationException : public std::logic_error, public std::nested_exception {
public:
    using std::logic_error::logic_error;
};

class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& parameter)
        : std::invalid_argument("Argument '" + parameter + "' must not be null.") {}
};

class ArgumentOutOfRangeException : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeException(const std::string& parameter)
        : std::out_of_range("Argument '" + parameter + "' is out of range.") {}
};

}  // namespace Tavrin
