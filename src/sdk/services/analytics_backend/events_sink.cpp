#include "sdk/services/analytics_backend/events_sink.hpp"

#include <utility>

#include <fmt/format.h>

#include "sdk/services/analytics_backend/store_source.hpp"
#include "sdk/services/foundation/network_information.hpp"
#include "sdk/services/foundation/reflection_utility.hpp"
#include "sdk/services/identity/identifiers.hpp"
#include "sdk/services/identity/segmentation_identifiers.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Tavrin::Sdk::Analytics::TavrinAnalytics {

using ::TavrinCorvel::Identifiers;

EventsSink::EventsSink(std::string host, const SessionTool& session, const PlaytimeTool& playtime)
    : session_(session),
      playtime_(playtime),
      propertiesProviders_(ReflectionUtility::CreateAll<::TavrinCorvel::IPropertiesProvider>()),
      httpDispatcher_(std::move(host)),
      eventStorage_(IFileSystem::Default()),
      storedEventsRun_(eventStorage_, [this](RuntimeAnalyticsEvent event) { return DoTrackEvent(std::move(event)); }),
      logger_(LoggerFactory::Create<EventsSink>()) {}

void EventsSink::Initialize(bool trackInstall) {
    if (std::exchange(initialized_, true)) return;
    if (trackInstall && Identifiers::IsFreshInstall()) {
        TrackEvent(::TavrinCorvel::SystemAnalyticsEvent("new_install", ReadStoreSource()));
    }
    Runtime::Current().On(Stage::Tasks).Connect(*this, &EventsSink::DispatchNext);
}

void EventsSink::TrackEvent(RuntimeAnalyticsEvent event) {
    logger_->LogTrace("Queued event " + event.eventName);
    FillSharedProperties(event);
    pending_.push_back(std::make_shared<RuntimeAnalyticsEvent>(std::move(event)));
    // Others hear of a pause or a quit after this sink has, and no frame may follow to send what they report.
    if (IsLastChance()) StoreEverything();
}

void EventsSink::FillSharedProperties(RuntimeAnalyticsEvent& event) const {
    if (!initialized_) return;
    if (event.userProperties.is_null()) {
        EventData properties;
        for (const auto& provider : propertiesProviders_) properties.Merge(provider->GetProperties());
        event.userProperties = properties.ToJson();
    }
    const auto& segmentation = Ostrand::Config::SegmentationIdentifiers();
    if (!event.installId) event.installId = Identifiers::InstallId();
    if (!event.sessionId) event.sessionId = session_.SessionId();
    if (!event.varixId) event.varixId = Ostrand::Config::VARIX_ID().Value();
    if (!event.segmentationBitArray) event.segmentationBitArray = segmentation.playerSegmentsId;
    if (!event.segmentationConfigHash) event.segmentationConfigHash = segmentation.configHash;
    if (!event.userId) event.userId = Identifiers::GetUserId();
    if (event.totalPlayTime <= 0) event.totalPlayTime = playtime_.Total();
}

void EventsSink::DispatchNext() {
    if (pending_.empty() || active_.size() >= kMostInFlight) return;
    active_.push_back(std::move(pending_.front()));
    pending_.pop_front();
    Detach(TrackEventInternal(active_.back()));
}

Task<> EventsSink::TrackEventInternal(EventPtr event) {
    FillSharedProperties(*event);
    const auto sent = DoTrackEvent(*event);
    const EventDispatchResult result = co_await sent;

    // A pause in the meantime has stored it already.
    const bool wasActive = std::erase(active_, event) > 0;
    if (result.isNetworkFailure && wasActive) eventStorage_.Write({*event});
    if (result.isSuccessful) storedEventsRun_.Start();
}

Task<EventDispatchResult> EventsSink::DoTrackEvent(RuntimeAnalyticsEvent event) {
    EventDispatchResult result = EventDispatchResult::NetworkFailure("Network not reachable");
    try {
        logger_->LogTrace(fmt::format("Tracking: {} {} from disk: {}", event.eventName, event.eventId, event.fromDisk));
        FillSharedProperties(event);
        if (INetworkInformation::Default().IsNetworkReachable()) {
            const auto dispatched = httpDispatcher_.DispatchEvent(event);
            result = co_await dispatched;
        }
    } catch (const std::exception& error) {
        result = EventDispatchResult::OtherError(error.what());
    }

    if (result.isNetworkFailure) {
        logger_->LogWarning(fmt::format("Unable to track event {} because of a network failure. {}", event.eventName,
                                        result.errorMessage));
    } else if (!result.isSuccessful) {
        logger_->LogError(fmt::format("Unable to track event {}. {}", event.eventName, result.errorMessage));
    }
    co_return result;
}

void EventsSink::OnPause(bool paused, double) {
    if (paused) StoreEverything();
}

void EventsSink::OnQuit() {
    hasQuit_ = true;
    StoreEverything();
}

bool EventsSink::IsLastChance() const { return hasQuit_ || Runtime::Current().IsInBackground(); }

void EventsSink::StoreEverything() {
    storedEventsRun_.Stop();
    EventList events;
    for (const EventPtr& event : std::exchange(active_, {})) events.push_back(*event);
    for (const EventPtr& event : std::exchange(pending_, {})) events.push_back(*event);
    // Behind an ad or a form the frames go on, and must not wait for the disk.
    IsLastChance() ? eventStorage_.WriteNow(std::move(events)) : eventStorage_.Write(std::move(events));
}

}  // namespace Tavrin::Sdk::Analytics::TavrinAnalytics
