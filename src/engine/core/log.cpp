#include "engine/core/log.hpp"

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

}  // namespace

void Write(Level level, std::string_view message) {
    Console& console = TheConsole();
    if (level == Level::Error) ++console.errors;
    const std::scoped_lock lock(console.mutex);
    if (console.sink) return console.sink(level, message);
    constexpr const char* kPrefixes[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

void Exception(const std::exception& error) { Error("Exception: {}", error.what()); }

int ErrorCount() { return TheConsole().errors; }

void SetSink(Sink sink) {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().sink = std::move(sink);
}

}  // namespace Engine::Log
