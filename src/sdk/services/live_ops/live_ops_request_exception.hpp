#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "sdk/services/http/http_client.hpp"

namespace Tavrin::Sdk::Varix {

/// What every failure of a live-operations request becomes. Made in a `catch` block, it records its cause.
class LiveOpsRequestException : public std::runtime_error, public std::nested_exception {
public:
    explicit LiveOpsRequestException(const std::string& message = "Internal operation failed.")
        : std::runtime_error(message) {}

    /// Quotes the server's explanation, when the answer holds one.
    explicit LiveOpsRequestException(const Http::HttpRequestExecutionException& failure);

    /// None when the fault lay outside the HTTP exchange.
    const std::optional<Http::HttpRequestExecutionException>& HttpFailure() const { return httpFailure_; }

    bool HttpRequestTimeout() const { return httpFailure_ && httpFailure_->cause == Http::FailureCause::Timeout; }

private:
    std::optional<Http::HttpRequestExecutionException> httpFailure_;
};

}  // namespace Tavrin::Sdk::Varix
