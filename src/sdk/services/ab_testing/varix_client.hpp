#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/ab_testing/varix_response_cache.hpp"
#include "sdk/services/live_ops/environment_provider.hpp"
#include "sdk/services/live_ops/live_ops_client.hpp"

namespace Tavrin::Sdk::Varix {

/// Builds each request for a configuration, and keeps the last one received in memory and in the cache.
/// It and what it is given must outlive its tasks.
class VarixClient {
public:
    static constexpr const char* kPathToDefaultConfig = "Varix/default-response-data.json";

    VarixClient(ILiveOpsClient& liveOpsClient, IVarixResponseCache& cache, std::shared_ptr<ILogger> logger,
                IFileSystem& fileSystem, const IActiveEnvironmentProvider& environmentProvider);

    /// The cached configuration, else the shipped one. Fails when the shipped one cannot be parsed.
    Engine::Task<std::optional<VarixResponseData>> Initialize(std::string tavrinLabToken);

    /// An answer without a configuration yields the last one. Fails with `LiveOpsRequestException`.
    Engine::Task<std::optional<VarixResponseData>> FetchConfig(std::string userId, UserAttributes attributes,
                                                               Engine::CancelToken token);

    DebugOptions debugOptions;

private:
    Engine::Task<std::optional<VarixResponseData>> LoadDefaultResponseData();
    PostConfigRequestBody GetPostPayload(std::string userId, UserAttributes attributes) const;

    ILiveOpsClient& liveOpsClient_;
    IVarixResponseCache& cache_;
    std::shared_ptr<ILogger> logger_;
    IFileSystem& fileSystem_;
    const IActiveEnvironmentProvider& environmentProvider_;
    std::string tavrinLabToken_;
    std::optional<VarixResponseData> lastVarixConfig_;
};

}  // namespace Tavrin::Sdk::Varix
