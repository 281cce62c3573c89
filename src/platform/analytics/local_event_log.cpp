/*
 * Writes analytics and attribution events to one local file, a JSON object to a line. The two
 * services turn their calls into a category, a name and data; Append stamps and serialises them on
 * the calling thread, and a job on disk_ does the writing. The file and hasFailed_ are touched by
 * those jobs alone, which keeps disk work and its errors away from the caller.
 */
#include "platform/analytics/local_event_log.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/storage/files.hpp"
#include "platform/prelude.hpp"
#include "sdk/services/analytics/reporting_services.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"

namespace Platform {
namespace {

using namespace ZizudaRovaz::TavrinCorvel;
using Tavrin::Json;

template <class Interface>
class LocalService : public Interface {
public:
    explicit LocalService(const char* serviceName) : serviceName_(serviceName) {}

    void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
    void TrackAdRevenue(const AdRevenueData& data) override {
        Append("revenue_event", "ad_revenue", data.ToEventData());
    }
    void SetAnalyticsTrackingConsentGranted(bool granted) override {
        Append("consent", "tracking", {{"granted", granted}});
    }

protected:
    void Append(std::string_view category, std::string_view name, const EventData& data) const {
        Service<LocalEventLog>().Append(serviceName_, category, name, data);
    }

private:
    // Not a copy, so the name must outlive the service; both services pass literals.
    const char* serviceName_;
};

class LocalAnalytics final : public LocalService<IAnalytics> {
public:
    LocalAnalytics() : LocalService("analytics") {}

    void TrackEvent(const AnalyticsEvent& event) override {
        Append(event.EventCategory(), event.EventName(), event.GetData());
    }
};

class LocalAttribution final : public LocalService<IAttribution> {
public:
    LocalAttribution() : LocalService("attribution") {}

    void TrackEvent(const std::string& name, const EventData& parameters) override {
        Append("attribution_event", name, parameters);
    }
};

}  // namespace

LocalEventLog::LocalEventLog()
    : LocalEventLog(Runtime::Current().Options().dataDirectory / "analytics.jsonl", kDefaultMostBytes) {}

void LocalEventLog::Append(std::string_view service, std::string_view category, std::string_view name,
                           const EventData& data) {
    const Json record{{"time", DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ")},
                      {"service", service},
                      {"category", category},
                      {"name", name},
                      {"data", data.ToJson()}};
    // Compact output keeps a record on one line, since line breaks inside strings are escaped.
    // Bytes that aren't valid UTF-8 are replaced; by default, dump would throw at the caller.
    disk_.Post([this, line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n'] {
        try {
            Write(line);
        } catch (const std::exception& error) {
            if (!std::exchange(hasFailed_, true)) Log::Warning("Can't write to {}: {}", file_.string(), error.what());
        }
    });
}

void LocalEventLog::Write(const std::string& line) {
    // Together with DropOlderHalf this keeps the limit: with 1000 bytes allowed, fewer than 500
    // are kept and a line of at most 500 is added. A longer line is dropped without a message.
    if (line.size() > mostBytes_ / 2) return;
    if (std::filesystem::exists(file_) && std::filesystem::file_size(file_) + line.size() > mostBytes_) DropOlderHalf();

    // Binary mode keeps a line break at one byte on Windows as well, so that the sizes add up.
    std::ofstream stream(file_, std::ios::app | std::ios::binary);
    // Flushed here so that a full disk is noticed now; the stream's destructor would swallow the
    // error.
    if (!(stream << line << std::flush)) throw std::system_error(errno, std::generic_category());
}

void LocalEventLog::DropOlderHalf() {
    const std::string lines = Files::Read(file_);
    // Looks for the first line break in the newest bytes and cuts after it, so that the file
    // starts with a whole line: for 900 bytes and a limit of 1000, the search starts at 900 - 500
    // = 400.
    const std::size_t cut = lines.find('\n', lines.size() - std::min<std::size_t>(lines.size(), mostBytes_ / 2));
    Files::Replace(file_, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

void RegisterLocalEventLog() {
    Tavrin::ReflectionUtility::Register<LocalAnalytics, IAnalytics>();
    Tavrin::ReflectionUtility::Register<LocalAttribution, IAttribution>();
}

}  // namespace Platform
