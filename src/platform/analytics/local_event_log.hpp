#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "sdk/services/analytics/event_data.hpp"
#include "sdk/services/foundation/work_queue.hpp"

namespace Platform {

/// A file of JSON lines that stands in for outside analytics and attribution services. It never leaves the machine.
/// When it would outgrow its limit, the older half goes. Called on the main thread; written on a worker.
class LocalEventLog {
public:
    static constexpr std::uintmax_t kDefaultMostBytes = 1 << 20;

    /// "analytics.jsonl" in the running application's data directory.
    LocalEventLog();
    LocalEventLog(std::filesystem::path file, std::uintmax_t mostBytes)
        : file_(std::move(file)), mostBytes_(mostBytes) {}

    /// One line: the time, the four arguments, and nothing else. A disk that refuses it is logged once.
    void Append(std::string_view service, std::string_view category, std::string_view name,
                const ZizudaRovaz::TavrinCorvel::EventData& data);

private:
    // These run as jobs of `disk_`.
    void Write(const std::string& line);
    void DropOlderHalf();

    std::filesystem::path file_;
    std::uintmax_t mostBytes_;
    bool hasFailed_ = false;
    Tavrin::WorkQueue disk_;
};

/// Makes the SDK find an analytics and an attribution service that write to the log.
void RegisterLocalEventLog();

}  // namespace Platform
