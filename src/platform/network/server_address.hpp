#pragma once

#include <string>

namespace Platform {

/// The URL's host as requests read it, in lower case, an IPv6 address in brackets; empty when the URL is malformed.
std::string HostOf(const std::string& url);

/// Why no request could ever reach a server at this address, in one line that doesn't repeat it; empty when one may.
/// It is read as the requests read it: http or https, a port from 1 to 65535, and as host an IP address or a name of
/// dot-separated labels of 1 to 63 ASCII letters, digits, "-" and "_".
std::string ServerAddressProblem(const std::string& url);

}  // namespace Platform
