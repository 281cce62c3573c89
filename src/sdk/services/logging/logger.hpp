#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "sdk/services/foundation/type_name.hpp"

namespace Tavrin {

enum class LogLevel : std::int32_t { Trace = 0, Info = 1000, Warning = 2000, Error = 3000 };

/// The scene object a message concerns. It is held by name, because messages are written on other threads.
struct LogContext {
    std::string objectName;
};

/// May be used from any thread.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(LogLevel level, std::string message, LogContext context, std::exception_ptr exception) = 0;

    void LogTrace(std::string message) { Log(LogLevel::Trace, std::move(message), {}, nullptr); }
    void LogInfo(std::string message) { Log(LogLevel::Info, std::move(message), {}, nullptr); }
    void LogWarning(std::string message) { Log(LogLevel::Warning, std::move(message), {}, nullptr); }
    void LogError(std::string message, std::exception_ptr exception = nullptr) {
        Log(LogLevel::Error, std::move(message), {}, std::move(exception));
    }
    void LogError(std::exception_ptr exception, LogContext context = {}) {
        Log(LogLevel::Error, {}, std::move(context), std::move(exception));
    }
};

class ILoggerFactory {
public:
    virtual ~ILoggerFactory() = default;
    virtual std::shared_ptr<ILogger> Create(const std::string& category) = 0;
};

/// Makes loggers through the installed factory. A logger stays bound to the factory that made it, so one made before
/// start-up writes straight to the engine's log, unfiltered, for good: make loggers on first use.
class LoggerFactory {
public:
    static std::shared_ptr<ILoggerFactory> Instance();

    /// Null restores the factory whose loggers write straight to the engine's log, as does the end of the application
    /// that installed `factory`. Main thread.
    static void SetInstance(std::shared_ptr<ILoggerFactory> factory);

    static std::shared_ptr<ILogger> Create(const std::string& category) { return Instance()->Create(category); }

    /// The category is the class's full name.
    template <class T>
    static std::shared_ptr<ILogger> Create() {
        return Create(FullTypeName<T>());
    }
};

}  // namespace Tavrin
