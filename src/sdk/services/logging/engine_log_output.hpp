#pragma once

#include <atomic>
#include <string>

#include "sdk/services/config/config_handle.hpp"
#include "sdk/services/logging/log_output.hpp"

namespace Tavrin::Sdk::Logging {

struct LoggerConfig;

/// The text, then the exception with its causes, then the captured stack trace, each on lines of its own.
std::string FormatLogEntry(const LogMessage& message, bool prefixWithCategory);

/// Writes at once, from any thread.
void WriteToEngineLog(const LogMessage& message, bool prefixWithCategory);

class EngineLogOutput final : public ILogOutput {
public:
    explicit EngineLogOutput(Configuration::ConfigHandlePtr<LoggerConfig> configHandle);

    void Initialize() override {}
    void Push(std::span<const LogMessage> messages) override;

private:
    void UpdateConfig();

    Configuration::ConfigHandlePtr<LoggerConfig> configHandle_;
    std::atomic<bool> prefixWithCategory_ = false;  ///< A copy for the workers, which may not touch the handle.
    Owner owner_;
};

}  // namespace Tavrin::Sdk::Logging
