#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "sdk/services/logging/log_output.hpp"

namespace Tavrin::Sdk::Logging {

/// Delivers messages to a set of outputs in batches, on a thread of its own.
class AsyncMessageProcessor {
public:
    /// `logger` hears of outputs that had to be dropped, and must outlive the processor.
    explicit AsyncMessageProcessor(ILogger& logger) : logger_(logger) {}
    ~AsyncMessageProcessor() { Stop(); }

    void SetOutputs(LogOutputs outputs);
    bool HasOutputs() const;

    void ProcessOnWorkerThread();

    /// False, with `message` untouched, once the processor has been stopped.
    bool TryAdd(LogMessage& message);

    /// Delivers what is still queued, then ends the thread.
    void Stop();

private:
    void Run();
    void Push(const std::shared_ptr<ILogOutput>& output, std::span<const LogMessage> batch);

    ILogger& logger_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<LogMessage> buffer_;
    LogOutputs outputs_;
    LogOutputs unusable_;  ///< Stay dropped even when a new config lists them.
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Tavrin::Sdk::Logging
