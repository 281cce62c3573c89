#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/services/config/serialization/config_members.hpp"
#include "sdk/services/logging/log_output.hpp"

namespace Tavrin::Sdk::Logging {

enum class LogLevels : std::int32_t { Nothing = 0, Trace = 1, Info = 2, Warning = 4, Error = 8, Everything = -1 };

constexpr LogLevels operator|(LogLevels a, LogLevels b) {
    return static_cast<LogLevels>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// Throws `ArgumentOutOfRangeException` for a level outside the enumeration.
bool Includes(LogLevels levels, LogLevel logLevel);

Configuration::EnumNames EnumNamesOf(LogLevels);

struct LogFilter {
    static constexpr LogLevels kInfoAndAbove = LogLevels::Info | LogLevels::Warning | LogLevels::Error;

    LogLevels defaultAllowedLogLevels = LogLevels::Everything;
    std::map<std::string, LogLevels> categorySpecificFilters{{"Tavrin.Sdk", kInfoAndAbove},
                                                             {"ZizudaRovaz", kInfoAndAbove}};

    /// The message's most specific category that has an entry decides.
    bool IsDiscarded(const LogMessage& message) const;

    void Describe(Configuration::ConfigMembers& members);
};

struct StackTraceOptions {
    LogLevels logLevelsWithStackTrace = LogLevels::Warning | LogLevels::Error;
    bool enableFileInfo = true;

    void Describe(Configuration::ConfigMembers& members);
};

struct LoggerConfig {
    static constexpr Configuration::ConfigAttribute kConfig{"sdk-logger"};

    LogFilter logFilter;
    StackTraceOptions stackTraceOptions;
    std::vector<const Type*> outputsForDiscardedLogs;
    bool prefixLogMessageWithItsCategory = false;

    void Describe(Configuration::ConfigMembers& members);
};

}  // namespace Tavrin::Sdk::Logging
