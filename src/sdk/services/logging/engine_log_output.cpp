#include "sdk/services/logging/engine_log_output.hpp"

#include <utility>

#include "sdk/services/logging/logger_config.hpp"

namespace Tavrin::Sdk::Logging {

std::string FormatLogEntry(const LogMessage& message, bool prefixWithCategory) {
    std::string text = message.message;
    const auto addLines = [&text](const std::string& lines) { text += (text.empty() ? "" : "\n") + lines; };

    if (!message.context.objectName.empty()) text += " (" + message.context.objectName + ")";
    if (message.exception) addLines(ExceptionText(message.exception));
    if (message.stackTrace) addLines(message.stackTrace->ToString());
    if (prefixWithCategory && !message.sourceCategories.empty()) {
        return "[" + message.sourceCategories.front() + "] " + text;
    }
    return text;
}

void WriteToEngineLog(const LogMessage& message, bool prefixWithCategory) {
    const std::string text = FormatLogEntry(message, prefixWithCategory);
    if (message.level == LogLevel::Error) {
        Engine::Log::Error("{}", text);
    } else if (message.level == LogLevel::Warning) {
        Engine::Log::Warning("{}", text);
    } else {
        Engine::Log::Info("{}", text);
    }
}

EngineLogOutput::EngineLogOutput(Configuration::ConfigHandlePtr<LoggerConfig> configHandle)
    : configHandle_(std::move(configHandle)) {
    configHandle_->UpdateAvailable.Connect(owner_, [this] { UpdateConfig(); });
    UpdateConfig();
}

void EngineLogOutput::Push(std::span<const LogMessage> messages) {
    for (const LogMessage& message : messages) WriteToEngineLog(message, prefixWithCategory_);
}

void EngineLogOutput::UpdateConfig() {
    configHandle_->UpdateConfig();
    prefixWithCategory_ = configHandle_->Config().prefixLogMessageWithItsCategory;
}

}  // namespace Tavrin::Sdk::Logging
