/*
 * Judges reachability without sending anything, from the servers' host names and the machine's
 * network interfaces. The probe settles the case of local or missing servers once, when it is
 * built; otherwise it looks at the interfaces again at most about once a second.
 */
#include "platform/network/reachability.hpp"

#include <algorithm>
#include <chrono>
#include <memory>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/network/server_address.hpp"

namespace Platform {
namespace {

bool HasInterfaceUp() {
    ifaddrs* first = nullptr;
    // Not being allowed to look must not lock the player out.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // The mask includes the loopback flag and the expected value doesn't, so a loopback
        // interface fails even when it is up and running.
        const bool isUp = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

bool IsOnThisMachine(const std::string& url) {
    const std::string host = HostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::function<bool()> ReachabilityProbe(std::vector<std::string> serverUrls) {
    std::erase(serverUrls, "");
    if (serverUrls.empty() || std::ranges::any_of(serverUrls, IsOnThisMachine)) return [] { return true; };

    using Clock = std::chrono::steady_clock;
    // The earliest time there is, so the first call always looks.
    return [isUp = false, staleAt = Clock::time_point::min()]() mutable {
        if (Clock::now() >= staleAt) {
            isUp = HasInterfaceUp();
            staleAt = Clock::now() + std::chrono::seconds(1);
        }
        return isUp;
    };
}

}  // namespace Platform
