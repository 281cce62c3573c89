/*
 * Joins the sources of events to the sink that sends them. Errors, ad revenue, general events and
 * the tools' own reports all go through `Pipeline::Track`. The constructor builds the pipeline
 * only when there is an analytics host, and the tracking methods do nothing without it.
 * `Initialize` then attaches the listeners, opens the session and starts the sink once the remote
 * configuration is ready.
 */
#include "sdk/services/analytics_backend/tavrin_analytics_adapter.hpp"

#include <filesystem>

#include "engine/scene/scene.hpp"
#include "sdk/services/analytics_backend/events_sink.hpp"
#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/http/servers.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using namespace Sdk::Analytics::TavrinAnalytics;

// What earlier versions left in their own event storage.
EventData MeasureLegacyStorage() {
    const std::filesystem::path directory = ApplicationInfo::Current().persistentDataPath / "EventStorage";
    std::uintmax_t size = 0;
    int fileCount = 0;
    std::error_code error;
    // A missing directory sets `error` and gives the end iterator, so the loop is skipped and both
    // figures stay 0.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::uintmax_t fileSize = entry.file_size(error);
        // A failed `file_size` returns the largest `uintmax_t`, which would wrap the sum.
        if (error) continue;
        size += fileSize;
        ++fileCount;
    }
    return {{"size", size}, {"file_count", fileCount}};
}

}  // namespace

// The order of the members matters: `report` must exist before the tools copy it, and `session`
// and `playtime` before `scenes` and `sink` are given them. `report` captures `this`, so a
// pipeline must stay at the address where it was built.
struct TavrinAnalyticsAdapter::Pipeline {
    explicit Pipeline(std::string host) : sink(std::move(host), session, playtime) {}

    void Track(RuntimeAnalyticsEvent event) {
        // The metric comes first, since the next line moves the event away.
        RecordEventMetric("sdk.analytics.event.created", event);
        sink.TrackEvent(std::move(event));
    }

    const EventReporter report = [this](const char* name, const char* category, const EventData& values) {
        Track({name, category, values});
    };
    SessionTool session{report};
    PlaytimeTool playtime;
    SceneTool scenes{report, playtime};
    FrameRateTool frameRate{report};
    EventsSink sink;
};

TavrinAnalyticsAdapter::TavrinAnalyticsAdapter() {
    const std::string& host = Service<Http::Servers>().analyticsHost;
    if (host.empty()) return;
    pipeline_ = std::make_unique<Pipeline>(host);
    // Quitting can come before `Initialize` has made the proxy, with events already waiting.
    Runtime::Current().quitting.Connect(pipeline_->sink, &EventsSink::OnQuit);
}

TavrinAnalyticsAdapter::~TavrinAnalyticsAdapter() = default;

void TavrinAnalyticsAdapter::Initialize(std::function<void()> onInitialized) {
    if (!pipeline_) return onInitialized();

    Spawn([this] {
        SceneObject& object = AddObject("TavrinAnalyticsProxy");
        object.KeepAcrossScenes();
        object.Add<TavrinAnalyticsComponentProxy>().listeners = {pipeline_->frameRate, pipeline_->session,
                                                                 pipeline_->playtime, pipeline_->sink};
    });
    // The session id is empty until this call, so it comes before the first scene is reported.
    pipeline_->session.StartNewSession();
    pipeline_->scenes.Start();

    const auto startSending = [this, onInitialized] {
        pipeline_->sink.Initialize(true);
        onInitialized();
    };
    // With the configuration ready this runs at once, otherwise on its signal. `onInitialized` can
    // therefore come before or after the legacy event below is tracked.
    Ostrand::Config::Initialized() ? startSending() : Ostrand::Config::OnInitialized(*this, startSending);
    pipeline_->Track(SystemAnalyticsEvent("legacy_storage_size_tracked", MeasureLegacyStorage()));
}

void TavrinAnalyticsAdapter::TrackErrorEvent(const std::string& severity, const std::string& message) {
    if (pipeline_) pipeline_->Track(ErrorAnalyticsEvent(severity, message));
}

void TavrinAnalyticsAdapter::TrackAdRevenue(const AdRevenueData& data) {
    if (pipeline_) pipeline_->Track(AdRevenueAnalyticsEvent(data));
}

void TavrinAnalyticsAdapter::TrackEvent(const AnalyticsEvent& event) {
    if (pipeline_) pipeline_->Track(RuntimeAnalyticsEvent::FromAnalyticsEvent(event));
}

}  // namespace ZizudaRovaz::TavrinCorvel
