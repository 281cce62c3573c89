#pragma once

#include <memory>
#include <string>

#include "sdk/services/config/config.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Logging {

class FilteredLogStream;

/// Makes loggers that share one filtered stream over every registered `ILogOutput`.
class StreamLoggerFactory final : public ILoggerFactory {
public:
    explicit StreamLoggerFactory(const std::shared_ptr<Configuration::IConfigService>& configService);

    void Initialize();

    /// Writes out what is queued and ends the worker threads; the loggers stay usable.
    void Shutdown();

    std::shared_ptr<ILogger> Create(const std::string& category) override;

private:
    std::shared_ptr<FilteredLogStream> filteredLogStream_;
};

}  // namespace Tavrin::Sdk::Logging
