#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

/// Whether the URL's host is "localhost" or a loopback address.
bool IsOnThisMachine(const std::string& url);

/// A probe for the engine's `Network`, cheap enough for every frame. With no server set, or one on this machine,
/// nothing can be out of reach; otherwise some network interface must be up. Empty URLs don't count.
std::function<bool()> ReachabilityProbe(std::vector<std::string> serverUrls);

}  // namespace Platform
