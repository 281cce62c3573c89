#include "sdk/services/logging/stream_logger_factory.hpp"

#include <utility>

#include "sdk/services/foundation/errors.hpp"
#include "sdk/services/logging/filtered_log_stream.hpp"

namespace Tavrin::Sdk::Logging {
namespace {

LogOutputs CreateOutputs() {
    LogOutputs outputs;
    for (const Type* type : ReflectionUtility::GetImplementingTypes<ILogOutput>()) {
        try {
            outputs.push_back(ReflectionUtility::CreateInstance<ILogOutput>(type));
        } catch (...) {
            Engine::Log::Error("Failed to create log output of type {}.\n{}", type->fullName,
                               ExceptionText(std::current_exception()));
        }
    }
    return outputs;
}

}  // namespace

StreamLoggerFactory::StreamLoggerFactory(const std::shared_ptr<Configuration::IConfigService>& configService) {
    if (!configService) throw ArgumentNullException("configService");
    auto configHandle = configService->GetHandle<LoggerConfig>();
    filteredLogStream_ = std::make_shared<FilteredLogStream>(std::move(configHandle), CreateOutputs());
}

void StreamLoggerFactory::Initialize() { filteredLogStream_->Initialize(); }

void StreamLoggerFactory::Shutdown() { filteredLogStream_->Shutdown(); }

std::shared_ptr<ILogger> StreamLoggerFactory::Create(const std::string& category) {
    return std::make_shared<StreamLogger>(filteredLogStream_, category);
}

}  // namespace Tavrin::Sdk::Logging
