#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace Platform {

/// A program of ours that works for this one, spoken to in lines over its standard input and output. It ends when its
/// input does; one that has not soon after this object ends is killed.
class HelperProcess {
public:
    /// Throws `std::runtime_error` if it cannot be started.
    explicit HelperProcess(const std::filesystem::path& program);
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    /// False once it has gone.
    bool WriteLine(std::string_view line);
    /// Ends its input, after which it has a moment to end before it is killed. Ending several first lets them end
    /// side by side.
    void EndInput();
    /// Ends it at once, with whatever it was doing.
    void Kill();
    /// None if it has gone, or has said nothing by `deadline`.
    std::optional<std::string> ReadLine(std::chrono::steady_clock::time_point deadline);

private:
    pid_t id_ = 0;
    int socket_ = -1;  ///< Its standard input and output are the other end.
    std::string unread_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;  ///< Its input has ended; by then, so must it.
};

}  // namespace Platform
