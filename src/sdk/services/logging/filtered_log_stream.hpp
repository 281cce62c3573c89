#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "sdk/services/config/config_handle.hpp"
#include "sdk/services/logging/async_message_processor.hpp"
#include "sdk/services/logging/logger_config.hpp"
#include "sdk/services/logging/stream_logger.hpp"

namespace Tavrin::Sdk::Logging {

/// Sorts messages into regular and discarded by the config's filter, and hands each kind to a worker of its own.
/// `Log` may be called from any thread, the rest only from the main one.
class FilteredLogStream final : public ILogStream {
public:
    FilteredLogStream(Configuration::ConfigHandlePtr<LoggerConfig> configHandle, LogOutputs logOutputs);
    ~FilteredLogStream() override { Shutdown(); }

    /// Starts the workers, and gives them what has been logged so far, in order.
    void Initialize();

    /// Delivers everything queued and ends the workers. Later messages go straight to the engine's log.
    void Shutdown();

    void Log(LogMessage message) override;

private:
    void UpdateConfigAndFilter();
    void AssignOutputs();
    void InitializeOutputs();
    std::shared_ptr<const LoggerConfig> CurrentConfig() const;
    void DoLog(LogMessage message, bool captureStackTrace);

    Configuration::ConfigHandlePtr<LoggerConfig> configHandle_;
    LogOutputs logOutputs_;
    bool started_ = false;

    mutable std::mutex mutex_;  ///< Guards the four members below.
    std::shared_ptr<const LoggerConfig> config_;
    std::deque<LogMessage> beforeInitializationMessages_;
    bool announcedEarlyLogging_ = false;
    bool initialized_ = false;

    StreamLogger logger_;
    AsyncMessageProcessor regularLogProcessor_{logger_};
    AsyncMessageProcessor discardedLogProcessor_{logger_};
    Owner owner_;
};

}  // namespace Tavrin::Sdk::Logging
