#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tavrin::Http {

/// No answer that the SDK expects comes near this.
inline constexpr std::size_t kMaxResponseBytes = 1 << 20;

struct HttpRequest {
    std::string url;
    std::string jsonBody{};
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
};

struct HttpResponse {
    int statusCode = 0;
    std::string body;
    bool isTooLarge = false;  ///< The body ran past `kMaxResponseBytes` and was dropped.

    bool IsSuccess() const { return statusCode >= 200 && statusCode < 300; }
    /// The status and the size, without the body.
    std::string ToString() const;
};

/// The status's standard name without spaces, such as "BadRequest"; its number when it has none.
std::string StatusName(int statusCode);

enum class FailureCause { Other, NonSuccessStatusCode, Timeout, UnsupportedResponsePayload, ConnectionError };

const char* CauseName(FailureCause cause);

class HttpRequestExecutionException : public std::runtime_error {
public:
    HttpRequestExecutionException(FailureCause cause, const std::string& message,
                                  std::optional<HttpResponse> response = {}, int attemptsMade = 1)
        : std::runtime_error(message), cause(cause), response(std::move(response)), attemptsMade(attemptsMade) {}

    /// 0 when no answer came.
    int StatusCode() const { return response ? response->statusCode : 0; }
    bool IsNetworkFailure() const { return cause == FailureCause::Timeout || cause == FailureCause::ConnectionError; }

    FailureCause cause;
    std::optional<HttpResponse> response;
    int attemptsMade;
};

/// The platform's way to a server.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Makes one attempt and blocks until it ends; several threads may be in here at once. Any status is an answer.
    /// Throws `HttpRequestExecutionException` when none comes, and `CancelledError` soon after `isCancelled` holds.
    virtual HttpResponse Post(const HttpRequest& request, const std::function<bool()>& isCancelled) = 0;
};

}  // namespace Tavrin::Http
