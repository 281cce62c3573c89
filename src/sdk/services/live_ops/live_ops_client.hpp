#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.hpp"
#include "engine/core/signal.hpp"
#include "sdk/services/live_ops/live_ops_messages.hpp"
#include "sdk/services/logging/logger.hpp"

namespace Tavrin::Sdk::Varix {

struct LiveOpsClientConfig {
    std::string liveOpsHost;  ///< Scheme and host; empty when there is no server.
    std::string configRequestPath = "/api/v2/config";
    std::string environmentsRequestPath = "/api/environments";
    std::chrono::milliseconds singleRequestTimeout = std::chrono::seconds(2);
    int requestRetryCount = 2;
};

struct CompletedRequestInfo {
    std::string requestPath;
    std::string userId;
    std::chrono::duration<double> duration{};  ///< All attempts, and the waits between them.
    std::optional<std::string> error{};        ///< None on success.
};

class ILiveOpsClient {
public:
    virtual ~ILiveOpsClient() = default;

    /// Fails with `LiveOpsRequestException`.
    virtual Engine::Task<LiveOpsConfigResponse> GetConfig(PostConfigRequestBody payload, Engine::CancelToken token) = 0;
};

/// Talks to the live-operations server. It must outlive its tasks.
class LiveOpsClient final : public ILiveOpsClient {
public:
    LiveOpsClient(LiveOpsClientConfig config, std::shared_ptr<ILogger> logger)
        : config_(std::move(config)), logger_(std::move(logger)) {}

    bool HasServer() const { return !config_.liveOpsHost.empty(); }

    Engine::Task<LiveOpsConfigResponse> GetConfig(PostConfigRequestBody payload, Engine::CancelToken token) override;

    /// Raised once for each `GetConfig`, however it ends.
    Engine::Signal<const CompletedRequestInfo&> RequestCompleted;

private:
    LiveOpsClientConfig config_;
    std::shared_ptr<ILogger> logger_;
};

}  // namespace Tavrin::Sdk::Varix
