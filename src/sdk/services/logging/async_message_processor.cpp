#include "sdk/services/logging/async_message_processor.hpp"

#include <utility>

#include "sdk/services/foundation/exception_text.hpp"

namespace Tavrin::Sdk::Logging {

void AsyncMessageProcessor::SetOutputs(LogOutputs outputs) {
    const std::lock_guard lock(mutex_);
    outputs_ = std::move(outputs);
    for (const auto& output : unusable_) std::erase(outputs_, output);
}

bool AsyncMessageProcessor::HasOutputs() const {
    const std::lock_guard lock(mutex_);
    return !outputs_.empty();
}

void AsyncMessageProcessor::ProcessOnWorkerThread() { worker_ = std::thread(&AsyncMessageProcessor::Run, this); }

bool AsyncMessageProcessor::TryAdd(LogMessage& message) {
    const std::lock_guard lock(mutex_);
    if (stopping_) return false;
    buffer_.push_back(std::move(message));
    wake_.notify_one();
    return true;
}

void AsyncMessageProcessor::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
}

void AsyncMessageProcessor::Run() {
    std::vector<LogMessage> batch;
    while (true) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !buffer_.empty(); });
        if (buffer_.empty()) return;
        batch.swap(buffer_);
        const LogOutputs outputs = outputs_;
        lock.unlock();

        for (auto output = outputs.rbegin(); output != outputs.rend(); ++output) Push(*output, batch);
        batch.clear();
    }
}

void AsyncMessageProcessor::Push(const std::shared_ptr<ILogOutput>& output, std::span<const LogMessage> batch) {
    ILogOutput& target = *output;
    try {
        target.Push(batch);
    } catch (const LogMessageProcessingException&) {
        // The output has lost this batch and asks for no more than to be given the next.
    } catch (const LogOutputUnusableException&) {
        {
            const std::lock_guard lock(mutex_);
            std::erase(outputs_, output);
            unusable_.push_back(output);
        }
        logger_.LogError("Log output of type " + FullTypeName(typeid(target)) +
                             " threw a LogOutputUnusableException, removing it from log output list.",
                         std::current_exception());
    } catch (...) {
        LogException(std::current_exception());
    }
}

}  // namespace Tavrin::Sdk::Logging
