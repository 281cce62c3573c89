/*
 * Loads the configuration held on the device, then asks the server for newer ones. `Initialize`
 * has to come first: it sets the token and the last known configuration, whose hash goes into the
 * next request. An answer that carries a configuration becomes `lastVarixConfig_` and is saved to
 * the cache, while an answer without one leaves both alone. A failed request throws before either
 * is touched.
 */
#include "sdk/services/ab_testing/varix_client.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "sdk/services/foundation/application_info.hpp"
#include "sdk/services/foundation/file_system.hpp"
#include "sdk/services/foundation/sdk_info.hpp"

namespace Tavrin::Sdk::Varix {

using Engine::Task;

VarixClient::VarixClient(ILiveOpsClient& liveOpsClient, IVarixResponseCache& cache, std::shared_ptr<ILogger> logger,
                         IFileSystem& fileSystem, const IActiveEnvironmentProvider& environmentProvider)
    : liveOpsClient_(liveOpsClient),
      cache_(cache),
      logger_(std::move(logger)),
      fileSystem_(fileSystem),
      environmentProvider_(environmentProvider) {}

Task<std::optional<VarixResponseData>> VarixClient::Initialize(std::string tavrinLabToken) {
    tavrinLabToken_ = std::move(tavrinLabToken);
    lastVarixConfig_ = co_await cache_.Load();
    if (!lastVarixConfig_) lastVarixConfig_ = co_await LoadDefaultResponseData();
    co_return lastVarixConfig_;
}

// Gives none when the file yields no text. Text that is not a valid record throws, and so fails
// `Initialize`.
Task<std::optional<VarixResponseData>> VarixClient::LoadDefaultResponseData() {
    const auto read = fileSystem_.TryReadTextFileAsync(kPathToDefaultConfig, TargetDirectory::StreamingAssets());
    const std::optional<std::string> text = co_await read;
    if (!text) co_return std::nullopt;
    co_return VarixResponseData::Parse(*text);
}

Task<std::optional<VarixResponseData>> VarixClient::FetchConfig(std::string userId, UserAttributes attributes,
                                                                Engine::CancelToken token) {
    const auto request = liveOpsClient_.GetConfig(GetPostPayload(std::move(userId), std::move(attributes)), token);
    const LiveOpsConfigResponse response = co_await request;
    logger_->LogTrace("Remote config received from server");
    if (ApplicationInfo::Current().isEditor && !response.warnings.empty()) {
        logger_->LogWarning(
            fmt::format("Received the following warnings from Tavrin Lab:\n{}", fmt::join(response.warnings, "\n")));
    }
    if (!response.configuration) co_return lastVarixConfig_;

    VarixResponseData data = VarixResponseData::FromLiveOpsConfiguration(*response.configuration);
    // An answer may bring a new hash and segments but no parameters. The last parameters are then
    // kept beside the new values; with no earlier configuration, `config` becomes null.
    if (!data.config || data.config->empty()) data.config = lastVarixConfig_ ? lastVarixConfig_->config : nullptr;
    // Set before the save can suspend, so that a request built meanwhile sends the new hash.
    lastVarixConfig_ = data;
    const Task<> saved = cache_.Save(std::move(data));
    co_await saved;
    // Another answer may have come in meanwhile; the newest is the one in the cache.
    co_return lastVarixConfig_;
}

// Reads the shared state at the moment of the call, so debug options changed later affect only
// later requests.
PostConfigRequestBody VarixClient::GetPostPayload(std::string userId, UserAttributes attributes) const {
    PostConfigRequestBody body;
    body.userAgent = ApplicationInfo::Current().userAgent;
    body.appVersion = ApplicationInfo::Current().applicationVersion;
    body.sdkVersion = SdkInfo::GetModuleVersionString(SdkInfo::kCoreModuleId);
    body.tokenId = tavrinLabToken_;
    body.debugParameter = {debugOptions.forceConfigRefresh, debugOptions.showUserAttributesWarnings};
    // Tells the server which configuration is already held; nothing is set when there is none.
    if (lastVarixConfig_) body.configHash = lastVarixConfig_->configHash;
    body.userId = std::move(userId);
    body.attributes = std::move(attributes);
    if (const auto& environment = environmentProvider_.ActiveEnvironment()) body.environmentName = environment->name;
    return body;
}

}  // namespace Tavrin::Sdk::Varix
