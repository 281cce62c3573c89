#include "sdk/services/live_ops/live_ops_request_exception.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/services/live_ops/live_ops_messages.hpp"

namespace Tavrin::Sdk::Varix {
namespace {

std::string MessageFor(const Http::HttpRequestExecutionException& failure) {
    const std::string code = Http::StatusName(failure.StatusCode());
    const auto body = failure.response ? LiveOpsErrorResponse::TryParse(failure.response->body) : std::nullopt;
    if (!body) return fmt::format("Server returned code: {}.", code);
    // The body is the server's to fill, and the message is logged.
    return fmt::format("Server returned code: {}, Status {} Message: {}.", code, Engine::Log::Outside(body->status),
                       Engine::Log::Outside(body->message));
}

}  // namespace

LiveOpsRequestException::LiveOpsRequestException(const Http::HttpRequestExecutionException& failure)
    : std::runtime_error(MessageFor(failure)), httpFailure_(failure) {}

}  // namespace Tavrin::Sdk::Varix
