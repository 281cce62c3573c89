#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/services/analytics/event_data.hpp"
#include "sdk/services/foundation/json.hpp"

/// What travels to and from the live-operations server; docs/servers.md shows it on the wire.
namespace Tavrin::Sdk::Varix {

using UserAttributes = ZizudaRovaz::TavrinCorvel::EventData;

struct DebugOptions {
    bool forceConfigRefresh = false;
    bool showUserAttributesWarnings = false;
};

struct LiveOpsDebugParameter {
    bool forceConfigRefresh = false;
    bool showValidationDetails = false;
};

struct PostConfigRequestBody {
    std::string userAgent;
    std::string appVersion;
    std::optional<std::string> sdkVersion;
    std::string tokenId;
    std::optional<LiveOpsDebugParameter> debugParameter;
    std::optional<std::string> configHash;
    std::string userId;
    UserAttributes attributes;
    std::optional<std::string> environmentName;

    std::string ToJson() const;
};

struct SegmentationConfig {
    std::vector<std::string> segmentNames;
    std::optional<std::string> segmentBitArray;
    std::vector<std::string> segmentationEventNames;
};

struct LiveOpsConfiguration {
    std::vector<std::string> variantIds;
    std::optional<SegmentationConfig> segmentation;
    std::optional<std::string> hash;
    std::shared_ptr<const Json> config;  ///< The parameters: an object, or null when absent.
};

struct LiveOpsConfigResponse {
    /// The largest answer that is read, in bytes and in members of all its objects together: a server, or a file that
    /// keeps its answer, must not choose how long the work on it takes, since the values are filed and read on the
    /// main thread.
    static constexpr std::size_t kMostBytes = 64 * 1024;
    static constexpr std::size_t kMostMembers = 10'000;

    std::vector<std::string> warnings;
    std::optional<LiveOpsConfiguration> configuration;

    /// Ignores unknown keys; throws when the text is not this record.
    static LiveOpsConfigResponse Parse(std::string_view text);
    /// The tree of an answer, or of a file that keeps one. Throws when the text is not JSON or is larger than an answer
    /// may be.
    static Json ParseWithinLimits(std::string_view text);
};

struct LiveOpsErrorResponse {
    std::string status;
    std::string message;

    /// None unless the text is an object with "status", perhaps "message", and nothing else.
    static std::optional<LiveOpsErrorResponse> TryParse(std::string_view text);
};

}  // namespace Tavrin::Sdk::Varix
