#pragma once

#include <memory>
#include <string>

#include "sdk/services/http/http_client.hpp"

namespace Tavrin::Http {

/// Where the SDK's two servers are, by scheme and host, and how to reach them. A service that the application fills
/// before start-up. With an address left empty, that client sends nothing, stores nothing and logs nothing.
struct Servers {
    std::string liveOpsHost;
    std::string analyticsHost;
    std::shared_ptr<IHttpClient> client;
};

}  // namespace Tavrin::Http
