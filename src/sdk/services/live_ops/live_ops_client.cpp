#include "sdk/services/live_ops/live_ops_client.hpp"

#include <fmt/format.h>

#include "engine/core/time.hpp"
#include "sdk/services/foundation/type_name.hpp"
#include "sdk/services/http/post_request.hpp"
#include "sdk/services/live_ops/live_ops_request_exception.hpp"

namespace Tavrin::Sdk::Varix {

Engine::Task<LiveOpsConfigResponse> LiveOpsClient::GetConfig(PostConfigRequestBody payload, Engine::CancelToken token) {
    const double startedAt = Engine::Time::Now(Engine::TimeBase::Real);
    const auto raiseCompleted = [&](std::optional<std::string> error) {
        const std::chrono::duration<double> duration(Engine::Time::Now(Engine::TimeBase::Real) - startedAt);
        try {
            RequestCompleted.Emit({config_.configRequestPath, payload.userId, duration, std::move(error)});
        } catch (const std::exception&) {
            logger_->LogError("Error while invoking RequestCompleted", std::current_exception());
        }
    };

    try {
        const auto answer = std::make_shared<LiveOpsConfigResponse>();
        const auto request =
            Http::PostRequest(config_.liveOpsHost, config_.configRequestPath)
                .WithRetries(config_.requestRetryCount)
                .WithJsonPayload(payload.ToJson())
                .WithTimeout(config_.singleRequestTimeout)
                .WithReader([answer](std::string_view body) { *answer = LiveOpsConfigResponse::Parse(body); })
                .Execute(token);
        co_await request;
        raiseCompleted(std::nullopt);
        co_return *answer;
    } catch (const Http::HttpRequestExecutionException& failure) {
        raiseCompleted(fmt::format("Error code {}: {}", failure.StatusCode(),
                                   failure.response ? failure.response->ToString() : ""));
        throw LiveOpsRequestException(failure);
    } catch (const std::exception& error) {
        raiseCompleted(FullTypeName(typeid(error)) + ": " + error.what());
        throw LiveOpsRequestException();
    }
}

}  // namespace Tavrin::Sdk::Varix
