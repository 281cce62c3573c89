#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/services/logging/logger.hpp"
#include "sdk/services/logging/stack_trace.hpp"

namespace Tavrin::Sdk::Logging {

struct LogMessage {
    std::string message{};
    LogLevel level = LogLevel::Info;
    std::optional<StackTrace> stackTrace{};
    std::vector<std::string> sourceCategories{};  ///< The logger's category, then each of its parents.
    LogContext context{};
    std::exception_ptr exception{};
    std::chrono::system_clock::time_point timestamp = std::chrono::system_clock::now();
};

class ILogStream {
public:
    virtual ~ILogStream() = default;
    virtual void Log(LogMessage message) = 0;
};

/// Thrown by an output that must be dropped.
class LogOutputUnusableException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by an output that failed this batch but should be given the next.
class LogMessageProcessingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A destination for messages, found through `ReflectionUtility`. `Push` is called on worker threads: on two at once
/// if the output also takes discarded messages.
class ILogOutput {
public:
    virtual ~ILogOutput() = default;
    virtual void Initialize() = 0;
    virtual void Push(std::span<const LogMessage> messages) = 0;
};

using LogOutputs = std::vector<std::shared_ptr<ILogOutput>>;

}  // namespace Tavrin::Sdk::Logging
