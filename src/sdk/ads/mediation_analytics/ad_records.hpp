#pragma once

#include <map>
#include <set>

#include "engine/core/date_time.hpp"
#include "sdk/ads/ad_providers.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// The record of a full-screen ad that is open.
struct AnalyticsData {
    AdType adType = AdType::Undefined;
    std::string placementId;  ///< The ad unit's id.
    bool wasClicked = false;
    DateTime timestamp;  ///< UTC.
};

/// In ISO 8601 form, for a time in UTC.
std::string TimestampText(DateTime time);

/// Stopwatches by name. They run on behind an ad, which they are there to time, and stop in the background.
class AnalyticsTimer {
public:
    void StartTimer(const std::string& key);
    /// Zero for one that is not running.
    Sdk::Ads::Seconds GetElapsedTime(const std::string& key) const;
    void StopTimer(const std::string& key) { adStartTimes_.erase(key); }

private:
    std::map<std::string, double> adStartTimes_;
};

/// What the ad analytics remember between one callback and the next, by ad unit id. The record of an open ad is in the
/// key-value store, so that it outlives a kill; there is one for the whole application.
class AnalyticsHelper {
public:
    static constexpr const char* kAppKilledKey = "com.zizudarovaz.analytics.app_killed_key";

    void StartAdLoadTimer(const std::string& id) { timer_.StartTimer("ad_load_" + id); }
    Sdk::Ads::Seconds GetAdLoadDuration(const std::string& id) const { return timer_.GetElapsedTime("ad_load_" + id); }
    void ClearAdLoadDuration(const std::string& id) { timer_.StopTimer("ad_load_" + id); }

    void StartAdDurationTimer(const std::string& id) { timer_.StartTimer("ad_duration_" + id); }
    float GetAdDuration(const std::string& id) const {
        return static_cast<float>(timer_.GetElapsedTime("ad_duration_" + id).count());
    }
    void ClearAdDuration(const std::string& id) { timer_.StopTimer("ad_duration_" + id); }

    void MarkAdAsClicked(const std::string& id) { clicked_.insert(id); }
    bool GetWasAdClicked(const std::string& id) const { return clicked_.contains(id); }
    void ClearAdClickedData(const std::string& id) { clicked_.erase(id); }

    // A record that cannot be read is logged, and left for the next show to replace.
    static void StoreAppKilledDuringAdData(AdType format, const std::string& id);
    /// Only if the record is that unit's.
    static void ClearAppKilledDuringAdData(const std::string& id);
    static std::optional<AnalyticsData> GetAndClearAppKilledDuringAdData();

private:
    AnalyticsTimer timer_;
    std::set<std::string> clicked_;
};

}  // namespace ZizudaRovaz::TavrinCorvel
