/*
 * Gives analytics events their reported form. Class and property names are turned into underscore
 * case, and the data is put together afresh on each `GetData` call, so the environment is the one
 * in force at that moment. `ToJson` goes through the virtual `GetData` and so follows a subclass's
 * override.
 */
#include "sdk/services/analytics/analytics_event.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/runtime.hpp"
#include "sdk/services/ab_testing/varix_service.hpp"
#include "sdk/services/analytics/reporting_services.hpp"
#include "sdk/services/foundation/type_name.hpp"

namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// A capital starts a word after a small letter, or as the last of a run of capitals before a small
// letter: "HTTPServer" gives "http_server" and "AdID" gives "ad_id". After a digit it doesn't:
// "Level2Start" gives "level2start".
bool StartsWord(std::string_view name, std::size_t i) {
    if (i == 0 || !IsUpper(name[i])) return false;
    return IsLower(name[i - 1]) || (IsUpper(name[i - 1]) && i + 1 < name.size() && IsLower(name[i + 1]));
}

std::string EnvironmentName() {
    // An event may come before start-up has made the service, and must not make it early.
    const auto* service = FindService<Sdk::Varix::VarixService>();
    const auto environment = service ? service->Environment() : std::nullopt;
    return environment ? environment->name : "";
}

}  // namespace

std::string ToUnderscoreCase(std::string_view name) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (StartsWord(name, i)) result += '_';
        result += IsUpper(name[i]) ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    }
    return result;
}

// `typeid` sees the object's real class, so renaming an event class renames the event that
// services receive.
std::string AnalyticsEvent::EventName() const { return ToUnderscoreCase(ShortTypeName(typeid(*this))); }

EventData AnalyticsEvent::GetData() const {
    EventData data;
    for (const auto& [name, value] : properties) data.Set(ToUnderscoreCase(name), value);
    // Extra parameters are merged under the names given; only `properties` are converted.
    data.Merge(extraParameters);
    if (const std::string environment = EnvironmentName(); !environment.empty()) data.Set("liveops_env", environment);
    return data;
}

void AnalyticsEvent::TrackThroughIAnalytics(IAnalytics& service) const { service.TrackEvent(*this); }

std::string AnalyticsEvent::ToJson() const { return GetData().ToJson().dump(); }

}  // namespace ZizudaRovaz::TavrinCorvel::Internal::Analytics
