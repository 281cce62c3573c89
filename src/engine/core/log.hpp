#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// The log console: one entry a message on standard error, each line of an entry after its first indented, so that
/// nothing in a message passes for an entry of its own. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// The most of a message that is written, in bytes; a longer one is cut with a mark that gives its size.
inline constexpr std::size_t kMessageLimit = 4096;
/// The most of an outside text that `Outside` keeps, in bytes.
inline constexpr std::size_t kOutsideLimit = 200;

/// Control characters other than line breaks are escaped (`\x1b`), so that none reaches a terminal.
void Write(Level level, std::string_view message);
/// A text from outside the program (a server's answer, a cached or saved file) as it may be logged: every control
/// character escaped, line breaks too, and cut after `limit` bytes with a mark. Log it beside the key it belongs to.
std::string Outside(std::string_view text, std::size_t limit = kOutsideLimit);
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
