#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/services/logging/log_output.hpp"

namespace Tavrin::Sdk::Logging {

/// Stamps messages with its categories and hands them to a stream.
class StreamLogger final : public ILogger {
public:
    StreamLogger(std::shared_ptr<ILogStream> logStream, const std::string& category);

    /// "A.B.C", "A.B", "A".
    const std::vector<std::string>& SourceCategories() const { return sourceCategories_; }

    void Log(LogLevel level, std::string message, LogContext context, std::exception_ptr exception) override;

private:
    std::shared_ptr<ILogStream> logStream_;
    std::vector<std::string> sourceCategories_;
};

}  // namespace Tavrin::Sdk::Logging
