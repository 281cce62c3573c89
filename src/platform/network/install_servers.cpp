/*
 * Registers both server addresses with one shared HTTP client for the SDK, and gives the engine's
 * network service a probe built from the same addresses.
 */
#include "platform/network/install_servers.hpp"

#include "engine/core/network.hpp"
#include "engine/core/runtime.hpp"
#include "platform/network/curl_http_client.hpp"
#include "platform/network/reachability.hpp"
#include "sdk/services/http/servers.hpp"

namespace Platform {

void InstallServers(const std::string& liveOpsUrl, const std::string& analyticsUrl) {
    // One address is enough to install both services; with neither, they stay untouched.
    if (liveOpsUrl.empty() && analyticsUrl.empty()) return;
    Engine::Service<Tavrin::Http::Servers>() = {liveOpsUrl, analyticsUrl, std::make_shared<CurlHttpClient>()};
    Engine::Service<Engine::Network>().probe = ReachabilityProbe({liveOpsUrl, analyticsUrl});
}

}  // namespace Platform
