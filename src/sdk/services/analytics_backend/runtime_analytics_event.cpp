#include "sdk/services/analytics_backend/runtime_analytics_event.hpp"

#include <ctime>

#include "engine/core/date_time.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/strings.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/foundation/json_members.hpp"
#include "sdk/services/foundation/sdk_info.hpp"
#include "sdk/services/foundation/type_name.hpp"
#include "sdk/services/identity/identifiers.hpp"
#include "sdk/services/manifest/manifest_configuration.hpp"

using namespace Tavrin::JsonMembers;

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {
namespace {

using Manifest = ::TavrinCorvel::TavrinCorvelManifestConfiguration;

constexpr int kHandheldDevice = 1;

std::string StandardTimeZoneName() {
    tzset();
    return tzname[0];
}

std::string UnlessBlank(const std::string& text) { return Trim(text).empty() ? "" : text; }

}  // namespace

bool Segmentation::IsEnabled() {
    return Manifest::TryGetBool({"tavrincorvel_core", "b_enable_segmentation"}).value_or(false);
}

Json ApiQueryModel::ToDictionary() const {
    const ApplicationInfo& application = ApplicationInfo::Current();
    return {{"cv", Segmentation::IsEnabled() ? "V5" : "V2"},
            {"sv", OrNull(SdkInfo::GetModuleVersionString(SdkInfo::kCoreModuleId))},
            {"av", application.applicationVersion},
            {"ai", application.applicationIdentifier},
            {"dos", application.deviceOs},
            {"dtp", kHandheldDevice},
            {"dv", application.deviceModel},
            {"ti", Manifest::TavrinLabToken()},
            {"ua", application.userAgent},
            {"mvi", Manifest::VersionId()}};
}

EventApiQueryModel::EventApiQueryModel()
    : eventId(Guid::New().ToString()), createdTimeStamp(DateTime::UtcNow().Format("yyyy-MM-dd HH:mm:ss.fff")) {}

Json EventApiQueryModel::ToDictionary() const {
    Json fields = ApiQueryModel::ToDictionary();
    fields.update({{"iid", OrNull(installId)},
                   {"sid", OrNull(sessionId)},
                   {"eid", eventId},
                   {"varix_id", OrNull(varixId)},
                   {"ect", createdTimeStamp},
                   {"ectz", StandardTimeZoneName()},
                   {"evn", UnlessBlank(eventName)},
                   {"evc", UnlessBlank(eventCategory)},
                   {"evv", eventValues}});
    return fields;
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics

namespace ZizudaRovaz::TavrinCorvel {

RuntimeAnalyticsEvent::RuntimeAnalyticsEvent(std::string name, std::string category, const EventData& values) {
    eventName = std::move(name);
    eventCategory = std::move(category);
    eventValues = values.ToJson();
    eventValues["debug"] = "False";
}

RuntimeAnalyticsEvent RuntimeAnalyticsEvent::FromAnalyticsEvent(const AnalyticsEvent& event) {
    RuntimeAnalyticsEvent converted(event.EventName(), event.EventCategory(), event.GetData());
    converted.eventId = event.EventId().ToString();
    return converted;
}

Json RuntimeAnalyticsEvent::ToDictionary() const {
    Json fields = EventApiQueryModel::ToDictionary();
    fields.update({{"idfa", ""},
                   {"idfv", ""},
                   {"gaid", Identifiers::Gaid()},
                   {"asid", Identifiers::Asid()},
                   {"user_id", OrNull(userId)},
                   {"tpt", FormatFixed(totalPlayTime, 2, Culture())},
                   {"sba", OrNull(segmentationBitArray)},
                   {"sch", OrNull(segmentationConfigHash)},
                   {"from_disk", fromDisk},
                   {"user_props", userProperties}});
    return fields;
}

std::string RuntimeAnalyticsEvent::ToStoredLine() const {
    Json record{{"$type", FullTypeName<RuntimeAnalyticsEvent>()},
                {"InstallId", OrNull(installId)},
                {"SessionId", OrNull(sessionId)},
                {"VarixId", OrNull(varixId)},
                {"EventId", eventId},
                {"EventCategory", eventCategory},
                {"EventName", eventName},
                {"CreatedTimeStamp", createdTimeStamp},
                {"EventValues", eventValues},
                {"UserId", OrNull(userId)},
                {"SegmentationBitArray", OrNull(segmentationBitArray)},
                {"SegmentationConfigHash", OrNull(segmentationConfigHash)},
                {"TotalPlayTime", totalPlayTime},
                {"UserProperties", userProperties},
                {"FromDisk", fromDisk}};
    for (auto member = record.begin(); member != record.end();) {
        member = member->is_null() ? record.erase(member) : std::next(member);
    }
    return record.dump();
}

RuntimeAnalyticsEvent RuntimeAnalyticsEvent::FromStoredLine(std::string_view line) {
    // "$type" is not obeyed: whatever a file says, a line only ever becomes this record.
    const Json record = ParseJson(line);
    RuntimeAnalyticsEvent event;
    event.installId = Text(record, "InstallId");
    event.sessionId = Text(record, "SessionId");
    event.varixId = Text(record, "VarixId");
    record.at("EventId").get_to(event.eventId);
    record.at("EventCategory").get_to(event.eventCategory);
    record.at("EventName").get_to(event.eventName);
    record.at("CreatedTimeStamp").get_to(event.createdTimeStamp);
    if (const auto values = Object(record, "EventValues")) event.eventValues = *values;
    event.userId = Text(record, "UserId");
    event.segmentationBitArray = Text(record, "SegmentationBitArray");
    event.segmentationConfigHash = Text(record, "SegmentationConfigHash");
    event.totalPlayTime = Value<float>(record, "TotalPlayTime").value_or(-1);
    if (const auto properties = Object(record, "UserProperties")) event.userProperties = *properties;
    event.fromDisk = Value<bool>(record, "FromDisk").value_or(false);
    return event;
}

RuntimeAnalyticsEvent SystemAnalyticsEvent(std::string name, const EventData& values) {
    return {std::move(name), Tracked::EventCategory::kSystemEvent, values};
}

RuntimeAnalyticsEvent ErrorAnalyticsEvent(const std::string& severity, const std::string& message) {
    return SystemAnalyticsEvent("error_event", {{"severity", severity}, {"message", message}});
}

RuntimeAnalyticsEvent AdRevenueAnalyticsEvent(const AdRevenueData& data) {
    RuntimeAnalyticsEvent event("ad_revenue", "revenue_event", {});
    event.eventValues.update(data.ToEventData().ToJson());
    return event;
}

}  // namespace ZizudaRovaz::TavrinCorvel
