/*
 * Joins the mediation code to the SDK's analytics, identifiers and remote variables. Initialize
 * waits for the SDK's pre-initialization and then passes on changes in two sources of the banner
 * data as CustomBannerDataInvalidated. The custom data is put together anew at each call, so a
 * text handed out earlier can go stale, and the signal tells listeners to ask again.
 */
#include "sdk/ads/mediation_analytics/external_analytics.hpp"

#include "sdk/ads/lifecycle/game_clock.hpp"
#include "sdk/ads/mediation_analytics/ad_custom_data.hpp"
#include "sdk/services/analytics/analytics.hpp"
#include "sdk/services/analytics/analytics_event_tracker.hpp"
#include "sdk/services/bridge/tavrin_corvel.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/identity/identifiers.hpp"
#include "sdk/services/identity/segmentation_identifiers.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

using namespace TavrinCorvel;
using RemoteVariables = ZizudaRovaz::Ostrand::Config;

BannerCustomData CommonData(const std::string& adUnitId, const std::optional<std::string>& placementName) {
    return {placementName, Analytics::GetCurrentImpressionIdFor(adUnitId), RemoteVariables::VARIX_ID().Value(),
            SegmentationIdentifiers::Instance().playerSegmentsId};
}

}  // namespace

std::string TavrinSdkAnalytics::UserId() const { return Identifiers::ZizudaRovazId(); }

Task<> TavrinSdkAnalytics::Initialize() {
    // Tested first, since a phase that is already over may not signal again, and the wait would
    // then not end.
    if (!Bridge().IsPreInitializationCompleted()) {
        const Owner waiting;
        const CompletionSource<> completed;
        // The handler holds a copy of the source, which has to complete the same task as the
        // original.
        Bridge().PreInitializationCompleted().Connect(waiting, [completed] { completed.SetResult(); });
        co_await completed.GetTask();
    }
    // Set after the wait, so that a second caller waits for the phase too. Only the first one
    // through connects the handlers; otherwise one change would be emitted several times.
    if (std::exchange(initialized_, true)) co_return;

    const auto invalidate = [this](const auto&...) { CustomBannerDataInvalidated.Emit(); };
    RemoteVariables::VARIX_ID().Subscribe(*this, invalidate, false);
    SegmentationIdentifiers::Instance().IdentifiersChanged.Connect(*this, invalidate);
}

void TavrinSdkAnalytics::TrackEvent(std::shared_ptr<const AnalyticsEvent> event) {
    AnalyticsEventTracker::TrackEvent(std::move(event));
}

std::string TavrinSdkAnalytics::GetCustomFullScreenAdDataFor(const std::string& adUnitId,
                                                             const std::string& placementName) {
    // The values follow the declaration order of AdCustomData, with its base first, and have to be
    // kept in step with it.
    const AdCustomData data{CommonData(adUnitId, placementName), GameClock::UnpausedUnscaledTime(),
                            Analytics::CurrentLevelId(), ApplicationInfo::Current().applicationVersion,
                            Analytics::GetUserProperties()};
    return data.ToJsonString();
}

std::string TavrinSdkAnalytics::GetCustomBannerDataFor(const std::string& adUnitId,
                                                       const std::optional<std::string>& placementName) {
    return CommonData(adUnitId, placementName).ToJsonString();
}

}  // namespace Tavrin::Sdk::MediationMax
