/*
 * Turns messages into log entries on standard error, or hands them to a sink if one is set. Write
 * escapes and shortens a message, counts it if it is an error, then takes the console's lock to
 * deliver it whole, so entries from different threads don't mix. Outside puts foreign text through
 * the same escaping before it becomes part of a message.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

struct Console {
    std::mutex mutex;
    Sink sink;
    std::atomic<int> errors = 0;
};

// Never destroyed: statics log from their destructors.
Console& TheConsole() {
    static Console* const console = new Console;
    return *console;
}

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// Escapes C0 controls, DEL and the C1 controls of UTF-8 (U+0080 to U+009F, which some terminals obey too), and cuts
// after about `limit` bytes, never inside a character.
std::string Escaped(std::string_view text, bool keepLineBreaks, std::size_t limit) {
    std::string escaped;
    escaped.reserve(std::min(text.size(), limit) + 64);
    std::size_t next = 0;
    for (; next < text.size(); ++next) {
        const char byte = text[next];
        // A cut waits for the first byte of a character: with a limit of 200, a three-byte
        // character begun at 199 is finished at 202. The further stop at limit + 8 ends a run of
        // continuation bytes, which would offer no such place.
        const bool cutHere = escaped.size() >= limit && !IsContinuationByte(byte);
        if (cutHere || escaped.size() >= limit + 8) break;
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '\n' && keepLineBreaks) {
            escaped += byte;
        } else if (code < 0x20 || code == 0x7f) {
            escaped += fmt::format("\\x{:02x}", code);
        } else if (code == 0xc2 && next + 1 < text.size() &&
                   (static_cast<unsigned char>(text[next + 1]) & 0xe0) == 0x80) {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++next]));
        } else {
            escaped += byte;
        }
    }
    if (next < text.size()) escaped += fmt::format("... ({} bytes in all)", text.size());
    return escaped;
}

}  // namespace

void Write(Level level, std::string_view message) {
    const std::string text = Escaped(message, true, kMessageLimit);
    Console& console = TheConsole();
    if (level == Level::Error) ++console.errors;
    const std::scoped_lock lock(console.mutex);
    // The sink runs with the mutex held, so it must not log or call SetSink itself.
    if (console.sink) return console.sink(level, text);

    constexpr const char* kPrefixes[] = {"info: ", "warning: ", "error: "};
    std::string entry = kPrefixes[static_cast<int>(level)];
    for (const char byte : text) {
        entry += byte;
        // Indented, no line of a message can begin with a prefix.
        if (byte == '\n') entry += "  ";
    }
    entry += '\n';
    std::fputs(entry.c_str(), stderr);
}

std::string Outside(std::string_view text, std::size_t limit) { return Escaped(text, false, limit); }

void Exception(const std::exception& error) { Error("Exception: {}", error.what()); }

int ErrorCount() { return TheConsole().errors; }

void SetSink(Sink sink) {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().sink = std::move(sink);
}

}  // namespace Engine::Log
