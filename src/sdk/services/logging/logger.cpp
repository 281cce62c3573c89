#include "sdk/services/logging/logger.hpp"

#include <mutex>

#include "engine/core/runtime.hpp"
#include "sdk/services/logging/engine_log_output.hpp"

namespace Tavrin {
namespace {

class FallbackLogger final : public ILogger {
    void Log(LogLevel level, std::string message, LogContext context, std::exception_ptr exception) override {
        Sdk::Logging::WriteToEngineLog({.message = std::move(message),
                                        .level = level,
                                        .context = std::move(context),
                                        .exception = std::move(exception)},
                                       false);
    }
};

class FallbackLoggerFactory final : public ILoggerFactory {
    std::shared_ptr<ILogger> Create(const std::string&) override { return std::make_shared<FallbackLogger>(); }
};

constinit std::mutex installedMutex;
constinit std::shared_ptr<ILoggerFactory> installed;

/// Ends a factory's installation with the application that installed it: the factory reads that application's
/// settings, and the next application starts afresh.
struct Installation {
    Installation() = default;
    Installation(const Installation&) = delete;
    ~Installation() { LoggerFactory::SetInstance(nullptr); }
};

}  // namespace

std::shared_ptr<ILoggerFactory> LoggerFactory::Instance() {
    const std::lock_guard lock(installedMutex);
    if (!installed) installed = std::make_shared<FallbackLoggerFactory>();
    return installed;
}

void LoggerFactory::SetInstance(std::shared_ptr<ILoggerFactory> factory) {
    if (factory && Engine::Runtime::Exists()) Engine::Service<Installation>();
    const std::lock_guard lock(installedMutex);
    installed.swap(factory);  // The old factory ends after the lock is released, and may log as it does.
}

}  // namespace Tavrin
