#include "sdk/services/logging/stream_logger.hpp"

#include <utility>

namespace Tavrin::Sdk::Logging {

StreamLogger::StreamLogger(std::shared_ptr<ILogStream> logStream, const std::string& category)
    : logStream_(std::move(logStream)) {
    for (auto end = category.size(); end != 0 && end != std::string::npos; end = category.rfind('.', end - 1)) {
        sourceCategories_.push_back(category.substr(0, end));
    }
}

void StreamLogger::Log(LogLevel level, std::string message, LogContext context, std::exception_ptr exception) {
    logStream_->Log({.message = std::move(message),
                     .level = level,
                     .sourceCategories = sourceCategories_,
                     .context = std::move(context),
                     .exception = std::move(exception)});
}

}  // namespace Tavrin::Sdk::Logging
