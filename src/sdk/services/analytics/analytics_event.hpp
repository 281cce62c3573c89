#pragma once

#include <string>
#include <string_view>

#include "sdk/prelude.hpp"
#include "sdk/services/analytics/event_data.hpp"
#include "sdk/services/foundation/guid.hpp"

namespace ZizudaRovaz::TavrinCorvel {

class IAnalytics;

using EventId = Guid;

namespace Internal::Analytics {

namespace EventCategory {
inline constexpr const char* kProgressionEvent = "progression_event";
inline constexpr const char* kSessionEvent = "session_event";
inline constexpr const char* kSystemEvent = "system_event";
inline constexpr const char* kDesignEvent = "design_event";
inline constexpr const char* kCustomEvent = "custom_event";
inline constexpr const char* kAdEvent = "ad_event";
inline constexpr const char* kItemEvent = "item_event";
inline constexpr const char* kResourceEvent = "resource_event";
inline constexpr const char* kInternalPackage = "internal_package";
inline constexpr const char* kRemoteConfigurationFetchEvent = "remote_configuration_fetch_event";
inline constexpr const char* kConfigChangeEvent = "config_change_event";
}  // namespace EventCategory

/// "WfLatencyMs" gives "wf_latency_ms".
std::string ToUnderscoreCase(std::string_view name);

/// An event as one label and one number, for services that take no more.
struct DesignEventFormat {
    std::string text;
    float number = 0;
};

/// The base of every analytics event. A subclass hands its properties to the constructor, or adds them to
/// `properties` in its own.
class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;

    const TavrinCorvel::EventId& EventId() const { return eventId_; }
    const std::string& EventCategory() const { return eventCategory_; }

    /// By default the underscore form of the class's name.
    virtual std::string EventName() const;

    /// The properties, then the extra parameters, then "liveops_env" if there is an environment. Main thread only.
    virtual EventData GetData() const;

    virtual void TrackThroughIAnalytics(IAnalytics& service) const;
    virtual DesignEventFormat ToGameAnalyticsFormat() const { return {EventName()}; }

    std::string ToJson() const;

    EventData extraParameters;

protected:
    explicit AnalyticsEvent(std::string category, EventData properties = {})
        : properties(std::move(properties)), eventCategory_(std::move(category)) {}

    /// Under names such as "LevelId", which `GetData` reports in their underscore form.
    EventData properties;

private:
    TavrinCorvel::EventId eventId_ = Guid::New();
    std::string eventCategory_;
};

}  // namespace Internal::Analytics

/// Short for the namespace of the event classes, whose own name the `Analytics` facade hides.
namespace Tracked = Internal::Analytics;
using Tracked::AnalyticsEvent;

}  // namespace ZizudaRovaz::TavrinCorvel
