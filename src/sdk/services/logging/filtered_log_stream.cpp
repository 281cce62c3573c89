#include "sdk/services/logging/filtered_log_stream.hpp"

#include <algorithm>
#include <utility>

#include "sdk/services/logging/engine_log_output.hpp"

namespace Tavrin::Sdk::Logging {
namespace {

bool IsListed(const ILogOutput& output, const std::vector<const Type*>& types) {
    return std::ranges::any_of(types, [&](const Type* type) { return type != nullptr && type->id == typeid(output); });
}

// The stream's own logger must not keep the stream alive.
std::shared_ptr<ILogStream> Unowned(ILogStream* stream) { return {std::shared_ptr<void>(), stream}; }

}  // namespace

FilteredLogStream::FilteredLogStream(Configuration::ConfigHandlePtr<LoggerConfig> configHandle, LogOutputs logOutputs)
    : configHandle_(std::move(configHandle)),
      logOutputs_(std::move(logOutputs)),
      logger_(Unowned(this), FullTypeName<FilteredLogStream>()) {
    configHandle_->UpdateAvailable.Connect(owner_, [this] { UpdateConfigAndFilter(); });
    UpdateConfigAndFilter();
}

void FilteredLogStream::Initialize() {
    if (std::exchange(started_, true)) return;
    InitializeOutputs();
    regularLogProcessor_.ProcessOnWorkerThread();
    discardedLogProcessor_.ProcessOnWorkerThread();

    // Other threads go on queueing until the queue has run dry, so nothing overtakes an early message.
    std::unique_lock lock(mutex_);
    while (!beforeInitializationMessages_.empty()) {
        LogMessage message = std::move(beforeInitializationMessages_.front());
        beforeInitializationMessages_.pop_front();
        lock.unlock();
        DoLog(std::move(message), false);
        lock.lock();
    }
    initialized_ = true;
}

void FilteredLogStream::Shutdown() {
    discardedLogProcessor_.Stop();
    regularLogProcessor_.Stop();
}

void FilteredLogStream::Log(LogMessage message) {
    std::unique_lock lock(mutex_);
    if (initialized_) {
        lock.unlock();
        DoLog(std::move(message), true);
        return;
    }

    const StackTraceOptions& options = config_->stackTraceOptions;
    if (Includes(options.logLevelsWithStackTrace, message.level)) {
        message.stackTrace = StackTrace::Capture(options.enableFileInfo);
    }
    beforeInitializationMessages_.push_back(std::move(message));
    if (std::exchange(announcedEarlyLogging_, true)) return;
    lock.unlock();
    Engine::Log::Info(
        "Logging before initialization, the logs will be processed after the log factory is initialized.");
}

void FilteredLogStream::UpdateConfigAndFilter() {
    configHandle_->UpdateConfig();
    {
        const std::lock_guard lock(mutex_);
        config_ = std::make_shared<LoggerConfig>(configHandle_->Config());
    }
    AssignOutputs();
}

void FilteredLogStream::AssignOutputs() {
    LogOutputs forDiscarded = logOutputs_;
    std::erase_if(forDiscarded, [this](const auto& output) {
        return !IsListed(*output, configHandle_->Config().outputsForDiscardedLogs);
    });
    regularLogProcessor_.SetOutputs(logOutputs_);
    discardedLogProcessor_.SetOutputs(std::move(forDiscarded));
}

void FilteredLogStream::InitializeOutputs() {
    for (auto i = std::ssize(logOutputs_) - 1; i >= 0; --i) {
        ILogOutput& output = *logOutputs_[i];
        try {
            output.Initialize();
        } catch (const LogOutputUnusableException&) {
            logger_.LogError("Cannot initialize log output of type " + FullTypeName(typeid(output)),
                             std::current_exception());
            logOutputs_.erase(logOutputs_.begin() + i);
        }
    }
    AssignOutputs();
}

std::shared_ptr<const LoggerConfig> FilteredLogStream::CurrentConfig() const {
    const std::lock_guard lock(mutex_);
    return config_;
}

void FilteredLogStream::DoLog(LogMessage message, bool captureStackTrace) {
    const auto config = CurrentConfig();
    if (!regularLogProcessor_.HasOutputs()) {
        WriteToEngineLog(message, config->prefixLogMessageWithItsCategory);
        return;
    }

    auto& processor = config->logFilter.IsDiscarded(message) ? discardedLogProcessor_ : regularLogProcessor_;
    if (!processor.HasOutputs()) return;

    const StackTraceOptions& options = config->stackTraceOptions;
    if (captureStackTrace && Includes(options.logLevelsWithStackTrace, message.level)) {
        message.stackTrace = StackTrace::Capture(options.enableFileInfo);
    }
    if (!processor.TryAdd(message)) WriteToEngineLog(message, config->prefixLogMessageWithItsCategory);
}

}  // namespace Tavrin::Sdk::Logging
