#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "sdk/services/http/http_client.hpp"

namespace Platform {

/// HTTP and HTTPS over libcurl. Certificates are verified, redirects are not followed, and connections are kept for
/// the next request. Make it on the main thread.
class CurlHttpClient final : public Tavrin::Http::IHttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    Tavrin::Http::HttpResponse Post(const Tavrin::Http::HttpRequest& request,
                                    const std::function<bool()>& isCancelled) override;

private:
    class Channel;

    std::unique_ptr<Channel> TakeChannel();

    std::mutex mutex_;
    std::vector<std::unique_ptr<Channel>> idleChannels_;
};

}  // namespace Platform
