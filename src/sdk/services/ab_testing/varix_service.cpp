/*
 * Publishes the stored A/B configuration at start, then fetches from the server and tells
 * listeners what changed. Stored and fetched data both pass through `UpdateValues`, which replaces
 * the current values and raises the signals. Until a fetch has succeeded, pushed attributes are
 * gathered in `pendingAttributes_` and go out with the next fetch; after that, each push sends a
 * request of its own.
 */
#include "sdk/services/ab_testing/varix_service.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "sdk/services/foundation/exception_text.hpp"
#include "sdk/services/foundation/file_system.hpp"
#include "sdk/services/http/servers.hpp"
#include "sdk/services/live_ops/live_ops_request_exception.hpp"

namespace Tavrin::Sdk::Varix {

using Engine::Task;

VarixService& VarixService::Instance() { return Engine::Service<VarixService>(); }

// The empty object lets the parameters in `config_` be read before a configuration has arrived.
VarixService::VarixService()
    : config_{"", std::make_shared<const Json>(Json::object())},
      logger_(LoggerFactory::Create<VarixService>()),
      liveOpsClient_({.liveOpsHost = Engine::Service<Http::Servers>().liveOpsHost}, logger_),
      environmentProvider_(logger_),
      cache_(IFileSystem::Default(), logger_),
      client_(liveOpsClient_, cache_, logger_, IFileSystem::Default(), environmentProvider_) {}

std::optional<VarixEnvironment> VarixService::Environment() const {
    const auto& active = environmentProvider_.ActiveEnvironment();
    return active ? std::optional(VarixEnvironment{active->name}) : std::nullopt;
}

Task<> VarixService::Initialize(std::string tavrinLabToken) {
    logger_->LogTrace("Starting Varix service initialization");
    // Comes before the first request, since requests carry the name of the active environment.
    environmentProvider_.TryReadEnvironmentFromFile();
    const auto stored = client_.Initialize(std::move(tavrinLabToken));
    UpdateValues(co_await stored);
    logger_->LogTrace("Varix service initialized");
}

Task<> VarixService::FetchConfig(std::string userId) {
    if (!liveOpsClient_.HasServer()) co_return;
    logger_->LogTrace("Starting fetching Varix config");

    // A copy, because attributes may be pushed while the request is under way; only names that
    // were sent are removed afterwards. After a failure they all stay for the next fetch.
    const UserAttributes sent = pendingAttributes_;
    const Task<bool> request = Request(userId, sent, [this](const std::string& text) { logger_->LogWarning(text); });
    const bool succeeded = co_await request;
    if (!succeeded) co_return;
    for (const auto& [name, value] : sent) pendingAttributes_.Remove(name);
    firstConfigFetched_ = true;
}

Task<> VarixService::PushAttributes(std::string userId, UserAttributes attributes) {
    logger_->LogTrace("Starting pushing User Attributes");
    if (!firstConfigFetched_) {
        pendingAttributes_.Merge(attributes);
        co_return;
    }
    const Task<bool> request =
        Request(userId, attributes, [](const std::string& text) { Engine::Log::Warning("{}", text); });
    co_await request;
}

// Reports the outcome as a value, so that callers need not catch. A network failure goes to
// `warn`, which lets each caller choose where it is logged; the other failures are logged as
// errors here.
Task<bool> VarixService::Request(std::string userId, UserAttributes attributes, WarningLog warn) {
    try {
        const auto fetched = client_.FetchConfig(std::move(userId), std::move(attributes), {});
        UpdateValues(co_await fetched);
        co_return true;
    } catch (const LiveOpsRequestException& error) {
        const auto& cause = error.HttpFailure();
        if (!cause) {
            logger_->LogError("Config error: " + TypeAndMessage(error));
        } else if (cause->IsNetworkFailure()) {
            warn(std::string("Failed to fetch config due to network error: ") + cause->what());
        } else if (cause->cause == Http::FailureCause::NonSuccessStatusCode) {
            // The server's own explanation of a refusal, when it gave one.
            logger_->LogError(std::string("Failed to fetch config. ") + error.what());
        } else {
            logger_->LogError(std::string("Failed to fetch config. ") + cause->what());
        }
    } catch (const std::exception& error) {
        logger_->LogError("Config error: " + TypeAndMessage(error));
    }
    co_return false;
}

// Without data the current values stay. The configuration counts as changed by its hash alone, the
// segmentation by a comparison of all its members.
void VarixService::UpdateValues(const std::optional<VarixResponseData>& data) {
    if (!data) return;
    if (data->configHash != config_.hash) {
        config_ = {data->configHash, data->config};
        // Emitted after `config_` is set, so that handlers read the new parameters, but before the
        // segmentation is replaced.
        ConfigUpdated.Emit();
    }
    Varix::SegmentationInfo segmentation{data->variantIds, data->segmentNames, data->segmentBitArray,
                                         data->segmentationEventPredicates};
    if (segmentation != segmentationInfo_) {
        segmentationInfo_ = std::move(segmentation);
        SegmentationInfoUpdated.Emit();
    }
}

}  // namespace Tavrin::Sdk::Varix
