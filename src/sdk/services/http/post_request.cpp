#include "sdk/services/http/post_request.hpp"

#include <fmt/format.h>

#include "engine/async/workers.hpp"
#include "engine/core/runtime.hpp"
#include "sdk/services/foundation/metrics.hpp"
#include "sdk/services/http/servers.hpp"

namespace Tavrin::Http {
namespace {

std::string_view SchemeAndHost(std::string_view url) {
    const std::size_t separator = url.find("://");
    return url.substr(0, url.find_first_of("/?#", separator == std::string_view::npos ? 0 : separator + 3));
}

std::chrono::duration<double> WaitAfter(int attemptsMade) {
    return std::chrono::duration<double>(2 + 1.25 * attemptsMade);
}

}  // namespace

PostRequest::PostRequest(std::string_view host, std::string_view path)
    : request_{.url = fmt::format("{}{}", SchemeAndHost(host), path)} {}

PostRequest& PostRequest::WithRetries(int retryCount) {
    retryCount_ = retryCount;
    return *this;
}

PostRequest& PostRequest::WithJsonPayload(std::string json) {
    request_.jsonBody = std::move(json);
    return *this;
}

PostRequest& PostRequest::WithTimeout(std::chrono::milliseconds timeout) {
    request_.timeout = timeout;
    return *this;
}

PostRequest& PostRequest::WithReader(Reader reader) {
    reader_ = std::move(reader);
    return *this;
}

PostRequest& PostRequest::WithMetricName(std::string metricName) {
    metricName_ = std::move(metricName);
    return *this;
}

Engine::Task<int> PostRequest::Run(PostRequest request, Engine::CancelToken token) {
    const std::shared_ptr<IHttpClient> client = Engine::Service<Servers>().client;
    if (!client) throw HttpRequestExecutionException(FailureCause::Other, "The platform has no HTTP client.");
    const std::function<bool()> isCancelled = [token, quit = Engine::Workers::QuitToken()] {
        return token.IsCancelled() || quit.IsCancelled();
    };

    for (int attemptsMade = 1;; ++attemptsMade) {
        if (!request.metricName_.empty()) {
            IMetricRecorderFactory::Default().CreateCounter(request.metricName_, "request", {})->Record(1);
        }
        try {
            const Engine::Task<int> attempt =
                Engine::Workers::Run([request, client, isCancelled] { return request.Attempt(*client, isCancelled); });
            co_return co_await attempt;
        } catch (HttpRequestExecutionException& failure) {
            failure.attemptsMade = attemptsMade;
            if (failure.StatusCode() < 500 || attemptsMade > request.retryCount_) throw;
        }
        co_await Engine::Delay(WaitAfter(attemptsMade), token);
    }
}

int PostRequest::Attempt(IHttpClient& client, const std::function<bool()>& isCancelled) const {
    const HttpResponse response = client.Post(request_, isCancelled);
    if (!response.IsSuccess()) {
        throw HttpRequestExecutionException(FailureCause::NonSuccessStatusCode,
                                            fmt::format("The server answered with status {}.", response.statusCode),
                                            response);
    }
    try {
        if (response.isTooLarge) throw std::length_error("It is too large.");
        if (reader_) reader_(response.body);
    } catch (const std::exception& error) {
        // A parser's message quotes the input, which may be most of a megabyte.
        throw HttpRequestExecutionException(FailureCause::UnsupportedResponsePayload,
                                            fmt::format("The answer cannot be read. {:.200}", error.what()), response);
    }
    return response.statusCode;
}

}  // namespace Tavrin::Http
