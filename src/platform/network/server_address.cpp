#include "platform/network/server_address.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <new>

#include <curl/curl.h>

#include "engine/text/strings.hpp"

namespace Platform {
namespace {

constexpr std::size_t kMostHostNameBytes = 253;
constexpr std::size_t kMostLabelBytes = 63;

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// None when curl's reader refuses the URL, with its reason.
ParsedUrl Parse(const std::string& url, CURLUcode& code) {
    ParsedUrl parsed(curl_url(), curl_url_cleanup);
    if (!parsed) throw std::bad_alloc();
    code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    if (code != CURLUE_OK) parsed.reset();
    return parsed;
}

/// Empty when the URL has none.
std::string PartOf(const ParsedUrl& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return "";
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

bool IsLabel(std::string_view label) {
    return !label.empty() && label.size() <= kMostLabelBytes && std::ranges::all_of(label, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

}  // namespace

std::string HostOf(const std::string& url) {
    CURLUcode code{};
    const ParsedUrl parsed = Parse(url, code);
    return parsed ? Engine::ToLower(PartOf(parsed, CURLUPART_HOST)) : "";
}

std::string ServerAddressProblem(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return "expected an http:// or https:// address";
    const auto problem = [](std::string_view why) { return "no server can be at this address: " + std::string(why); };
    CURLUcode code{};
    const ParsedUrl parsed = Parse(url, code);
    if (!parsed) return problem(curl_url_strerror(code));
    if (PartOf(parsed, CURLUPART_PORT) == "0") return problem("Port 0 cannot be connected to");
    // curl has checked an IPv6 address in full, but takes any name that has none of a URL's delimiters.
    std::string host = PartOf(parsed, CURLUPART_HOST);
    if (host.starts_with('[')) return "";
    // The program keeps the C locale, in which curl can't turn such a name into its ASCII form.
    if (std::ranges::any_of(host, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        return problem("Bad hostname, unless it is written in its ASCII form (xn--)");
    }
    if (host.ends_with('.')) host.pop_back();
    if (host.size() > kMostHostNameBytes || !std::ranges::all_of(Engine::Split(host, '.'), IsLabel)) {
        return problem("Bad hostname");
    }
    return "";
}

}  // namespace Platform
