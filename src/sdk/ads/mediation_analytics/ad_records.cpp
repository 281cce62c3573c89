/*
 * Keeps the ad stopwatches and the stored record of the ad that is open. Showing an ad writes the
 * record as JSON under one key, and closing it deletes it, so a record found at the next start
 * means that the run ended in between. Reads go through ReadRecord, which turns a bad record into
 * a logged empty result.
 */
#include "sdk/ads/mediation_analytics/ad_records.hpp"

#include <nlohmann/json.hpp>

#include "engine/storage/key_value_store.hpp"
#include "sdk/services/foundation/exception_text.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

/// The fraction of a second may have any length, or be missing.
DateTime ParseTimestamp(const std::string& text) {
    constexpr std::string_view kWholeSeconds = "yyyy-MM-ddTHH:mm:ss";
    const auto whole = DateTime::Parse(text.substr(0, kWholeSeconds.size()), kWholeSeconds, DateTime::Kind::Utc);
    if (!whole) throw std::invalid_argument("The record of an open ad has no valid time.");

    std::int64_t ticks = whole->Ticks();
    std::int64_t place = DateTime::kTicksPerSecond;
    const std::string_view rest = std::string_view(text).substr(kWholeSeconds.size());
    // Each digit is worth a tenth of the one before: ".25" adds 2 tenths and 5 hundredths of a
    // second. Once `place` has been divided down to 0, further digits add nothing. The loop stops
    // at the first other character, so a closing "Z" is not read.
    for (std::size_t i = 1; rest.starts_with('.') && i < rest.size() && rest[i] >= '0' && rest[i] <= '9'; ++i) {
        ticks += (rest[i] - '0') * (place /= 10);
    }
    return {ticks, DateTime::Kind::Utc};
}

std::optional<AnalyticsData> ReadRecord() {
    if (!Store().HasKey(AnalyticsHelper::kAppKilledKey)) return std::nullopt;
    try {
        const Json record = ParseJson(Store().GetString(AnalyticsHelper::kAppKilledKey));
        // A missing type, id or time throws and voids the record, while a missing click flag
        // counts as false.
        return AnalyticsData{record.at("AdType").get<AdType>(), record.at("PlacementId").get<std::string>(),
                             record.value("WasClicked", false),
                             ParseTimestamp(record.at("Timestamp").get<std::string>())};
    } catch (const std::exception&) {
        LogException(std::current_exception());
        return std::nullopt;
    }
}

}  // namespace

std::string TimestampText(DateTime time) { return time.Format("yyyy-MM-ddTHH:mm:ss.fffZ"); }

// A start under a name that is already running begins again from zero.
void AnalyticsTimer::StartTimer(const std::string& key) { adStartTimes_[key] = Time::Now(TimeBase::Real); }

Sdk::Ads::Seconds AnalyticsTimer::GetElapsedTime(const std::string& key) const {
    return Sdk::Ads::Seconds(adStartTimes_.contains(key) ? Time::Now(TimeBase::Real) - adStartTimes_.at(key) : 0);
}

void AnalyticsHelper::StoreAppKilledDuringAdData(AdType format, const std::string& id) {
    const Json record{{"AdType", format},
                      {"PlacementId", id},
                      {"WasClicked", false},
                      {"Timestamp", TimestampText(DateTime::UtcNow())}};
    Store().SetString(kAppKilledKey, record.dump());
}

void AnalyticsHelper::ClearAppKilledDuringAdData(const std::string& id) {
    const auto record = ReadRecord();
    // Another unit's record stays, since that ad may still be open.
    if (record && record->placementId == id) Store().Delete(kAppKilledKey);
}

std::optional<AnalyticsData> AnalyticsHelper::GetAndClearAppKilledDuringAdData() {
    auto record = ReadRecord();
    // Deleted as soon as it is read, so that one kill is reported once.
    if (record) Store().Delete(kAppKilledKey);
    return record;
}

}  // namespace ZizudaRovaz::TavrinCorvel
