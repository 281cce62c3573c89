#include "platform/network/reachability.hpp"

#include <algorithm>
#include <chrono>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/text/strings.hpp"

namespace Platform {
namespace {

// Empty when the URL is malformed.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return "";
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return Engine::ToLower(text);
}

bool HasInterfaceUp() {
    ifaddrs* first = nullptr;
    // Not being allowed to look must not lock the player out.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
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
    return [isUp = false, staleAt = Clock::time_point::min()]() mutable {
        if (Clock::now() >= staleAt) {
            isUp = HasInterfaceUp();
            staleAt = Clock::now() + std::chrono::seconds(1);
        }
        return isUp;
    };
}

}  // namespace Platform
