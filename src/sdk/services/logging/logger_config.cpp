#include "sdk/services/logging/logger_config.hpp"

#include "sdk/services/foundation/errors.hpp"

namespace Tavrin::Sdk::Logging {
namespace {

LogLevels FlagOf(LogLevel logLevel) {
    switch (logLevel) {
        case LogLevel::Trace:
            return LogLevels::Trace;
        case LogLevel::Info:
            return LogLevels::Info;
        case LogLevel::Warning:
            return LogLevels::Warning;
        case LogLevel::Error:
            return LogLevels::Error;
    }
    throw ArgumentOutOfRangeException("logLevel");
}

}  // namespace

bool Includes(LogLevels levels, LogLevel logLevel) { return (levels | FlagOf(logLevel)) == levels; }

Configuration::EnumNames EnumNamesOf(LogLevels) {
    return {{"Nothing", 0}, {"Trace", 1}, {"Info", 2}, {"Warning", 4}, {"Error", 8}, {"Everything", -1}};
}

bool LogFilter::IsDiscarded(const LogMessage& message) const {
    for (const std::string& category : message.sourceCategories) {
        const auto entry = categorySpecificFilters.find(category);
        if (entry != categorySpecificFilters.end()) return !Includes(entry->second, message.level);
    }
    return !Includes(defaultAllowedLogLevels, message.level);
}

void LogFilter::Describe(Configuration::ConfigMembers& members) {
    members.Add("DefaultAllowedLogLevels", defaultAllowedLogLevels);
    members.Add("CategorySpecificFilters", categorySpecificFilters);
}

void StackTraceOptions::Describe(Configuration::ConfigMembers& members) {
    members.Add("LogLevelsWithStackTrace", logLevelsWithStackTrace);
    members.Add("EnableFileInfo", enableFileInfo);
}

void LoggerConfig::Describe(Configuration::ConfigMembers& members) {
    members.Add("LogFilter", logFilter);
    members.Add("StackTraceOptions", stackTraceOptions);
    members.Add("OutputsForDiscardedLogs", outputsForDiscardedLogs);
    members.Add("PrefixLogMessageWithItsCategory", prefixLogMessageWithItsCategory);
}

}  // namespace Tavrin::Sdk::Logging
