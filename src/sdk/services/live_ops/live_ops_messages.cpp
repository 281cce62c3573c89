#include "sdk/services/live_ops/live_ops_messages.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/text/strings.hpp"
#include "sdk/services/foundation/json_members.hpp"

namespace Tavrin::Sdk::Varix {
namespace {

using namespace JsonMembers;

constexpr std::size_t kLongestErrorBody = 16 * 1024;

Json DebugAsBase64(const std::optional<LiveOpsDebugParameter>& debug) {
    if (!debug) return nullptr;
    const Json flags{{"force_config_refresh", debug->forceConfigRefresh},
                     {"show_validation_details", debug->showValidationDetails}};
    return Engine::EncodeBase64(flags.dump());
}

LiveOpsConfiguration ReadConfiguration(const Json& json) {
    LiveOpsConfiguration configuration{Texts(json, "variant_ids"), std::nullopt, Text(json, "config_hash"),
                                       Object(json, "conf")};
    if (const Json* segmentation = Find(json, "segmentation")) {
        configuration.segmentation = {Texts(*segmentation, "segment_names"), Text(*segmentation, "segment_bit_array"),
                                      Texts(*segmentation, "segmentation_event_names")};
    }
    return configuration;
}

}  // namespace

std::string PostConfigRequestBody::ToJson() const {
    const Json json{{"ua", userAgent},
                    {"av", appVersion},
                    {"sv", OrNull(sdkVersion)},
                    {"ti", tokenId},
                    {"dbg", DebugAsBase64(debugParameter)},
                    {"ch", OrNull(configHash)},
                    {"di", userId},
                    {"attrs", attributes.ToJson()},
                    {"env", OrNull(environmentName)}};
    return json.dump();
}

LiveOpsConfigResponse LiveOpsConfigResponse::Parse(std::string_view text) {
    const Json json = ParseWithinLimits(text);
    LiveOpsConfigResponse response{Texts(json, "warnings"), std::nullopt};
    if (const Json* configuration = Find(json, "config")) response.configuration = ReadConfiguration(*configuration);
    return response;
}

Json LiveOpsConfigResponse::ParseWithinLimits(std::string_view text) {
    if (text.size() > kMostBytes) {
        throw std::length_error(fmt::format("JSON of {} bytes is larger than {} bytes.", text.size(), kMostBytes));
    }
    return ParseJson(text, kMostMembers);
}

std::optional<LiveOpsErrorResponse> LiveOpsErrorResponse::TryParse(std::string_view text) {
    if (text.size() > kLongestErrorBody) return std::nullopt;
    try {
        const Json json = ParseJson(text);
        const auto status = Text(json, "status");
        if (!status || json.size() != 1 + json.count("message")) return std::nullopt;
        return LiveOpsErrorResponse{*status, Text(json, "message").value_or("")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Tavrin::Sdk::Varix
