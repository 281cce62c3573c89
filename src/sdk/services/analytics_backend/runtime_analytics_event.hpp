#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "sdk/services/analytics/ad_revenue_data.hpp"
#include "sdk/services/analytics/analytics_event.hpp"
#include "sdk/services/foundation/json.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

/// The fields that every request to the analytics server starts with.
struct ApiQueryModel {
    Json ToDictionary() const;
};

struct EventApiQueryModel : ApiQueryModel {
    /// Takes a new id and the present time.
    EventApiQueryModel();

    Json ToDictionary() const;

    std::optional<std::string> installId;
    std::optional<std::string> sessionId;
    std::optional<std::string> varixId;
    std::string eventId;
    std::string eventCategory;
    std::string eventName;
    std::string createdTimeStamp;  ///< In UTC.
    Json eventValues = Json::object();
};

/// Whether the build's manifest turns segmentation on.
struct Segmentation {
    static bool IsEnabled();
};

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics

namespace ZizudaRovaz::TavrinCorvel {

/// One event on its way to the analytics server. What is none when it is made is filled in by the sink.
struct RuntimeAnalyticsEvent : Sdk::Analytics::TavrinAnalytics::EventApiQueryModel {
    RuntimeAnalyticsEvent() = default;
    RuntimeAnalyticsEvent(std::string name, std::string category, const EventData& values);

    /// Keeps the event's id.
    static RuntimeAnalyticsEvent FromAnalyticsEvent(const AnalyticsEvent& event);

    /// The body that is sent. Main thread only.
    Json ToDictionary() const;

    /// The form that is stored: one line, without its line break.
    std::string ToStoredLine() const;
    /// Throws when the line is damaged.
    static RuntimeAnalyticsEvent FromStoredLine(std::string_view line);

    std::optional<std::string> userId;
    std::optional<std::string> segmentationBitArray;
    std::optional<std::string> segmentationConfigHash;
    float totalPlayTime = -1;  ///< Seconds.
    Json userProperties;
    bool fromDisk = false;
};

RuntimeAnalyticsEvent SystemAnalyticsEvent(std::string name, const EventData& values);
RuntimeAnalyticsEvent ErrorAnalyticsEvent(const std::string& severity, const std::string& message);
RuntimeAnalyticsEvent AdRevenueAnalyticsEvent(const AdRevenueData& data);

}  // namespace ZizudaRovaz::TavrinCorvel
