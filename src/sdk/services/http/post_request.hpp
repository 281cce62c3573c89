#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/async/task.hpp"
#include "sdk/services/http/http_client.hpp"

namespace Tavrin::Http {

/// A POST of JSON with retries. The attempts run on worker threads and are abandoned when the application quits.
class PostRequest {
public:
    /// Takes the body of a 2xx answer, on a worker thread, and throws when it cannot be read.
    using Reader = std::function<void(std::string_view body)>;

    /// `path` replaces whatever follows the host.
    PostRequest(std::string_view host, std::string_view path);

    /// Further attempts after a status of 500 or more. Nothing else is tried again.
    PostRequest& WithRetries(int retryCount);
    PostRequest& WithJsonPayload(std::string json);
    /// For each attempt.
    PostRequest& WithTimeout(std::chrono::milliseconds timeout);
    PostRequest& WithReader(Reader reader);
    /// The counter that each attempt is recorded under.
    PostRequest& WithMetricName(std::string metricName);

    /// Yields the 2xx status, or fails with `HttpRequestExecutionException` or `CancelledError`.
    Engine::Task<int> Execute(Engine::CancelToken token = {}) const { return Run(*this, std::move(token)); }

private:
    static Engine::Task<int> Run(PostRequest request, Engine::CancelToken token);
    int Attempt(IHttpClient& client, const std::function<bool()>& isCancelled) const;

    HttpRequest request_;
    int retryCount_ = 0;
    Reader reader_;
    std::string metricName_;
};

}  // namespace Tavrin::Http
