#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The log console: one line a message on standard error. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);
/// Logs as an error.
void Exception(const std::exception& error);
/// Errors logged since the process began.
int ErrorCount();
/// Sends messages to `sink`, under the log's lock, instead of standard error. An empty sink restores that.
void SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback and logs what it throws, so that one faulty callback doesn't end the frame.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Exception(error);
    }
}

}  // namespace Engine::Log
