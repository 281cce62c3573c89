#include "sdk/services/logging/stack_trace.hpp"

#include <cstdint>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "sdk/services/foundation/type_name.hpp"

namespace Tavrin::Sdk::Logging {
namespace {

constexpr int kMaxFrames = 16;

bool IsLoggerMethod(const std::string& method) {
    return method.starts_with("Tavrin::Sdk::Logging::") || method.starts_with("Tavrin::ILogger::");
}

}  // namespace

StackTrace StackTrace::Capture(bool withFileInfo) {
    StackTrace trace;
    trace.withFileInfo_ = withFileInfo;
    trace.frames_.resize(kMaxFrames);
    trace.frames_.resize(static_cast<std::size_t>(backtrace(trace.frames_.data(), kMaxFrames)));
    return trace;
}

std::string StackTrace::ToString() const {
    std::vector<std::string> lines;
    for (void* frame : frames_) {
        Dl_info symbol{};
        dladdr(frame, &symbol);
        std::string line = symbol.dli_sname != nullptr ? Demangle(symbol.dli_sname) : "<unknown method>";
        if (lines.empty() && IsLoggerMethod(line)) continue;
        if (withFileInfo_ && symbol.dli_fname != nullptr) {
            const auto offset =
                reinterpret_cast<std::uintptr_t>(frame) - reinterpret_cast<std::uintptr_t>(symbol.dli_fbase);
            line += fmt::format(" (at {}:{:#x})", symbol.dli_fname, offset);
        }
        lines.push_back(std::move(line));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace Tavrin::Sdk::Logging
