#pragma once

#include <string>

namespace Platform {

/// Tells the SDK where its two servers are and gives it an HTTP client, and tells the engine how to judge reachability.
/// An empty address is no server. Call it before the runtime starts.
void InstallServers(const std::string& liveOpsUrl, const std::string& analyticsUrl);

}  // namespace Platform
