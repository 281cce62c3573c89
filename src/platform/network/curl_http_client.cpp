/*
 * Posts JSON over libcurl's multi interface, so that a blocking call can still notice a
 * cancellation between short waits. Each post sets up a transfer handle of its own, borrows an
 * idle channel or makes one, runs the transfer on it and gives the channel back with its
 * connections. The mutex guards only the idle list and is free during the transfer, so posts from
 * several threads run side by side, each on its own channel.
 */
#include "platform/network/curl_http_client.hpp"

#include <new>

#include <curl/curl.h>

#include "engine/async/cancellation.hpp"
#include "platform/network/reachability.hpp"

namespace Platform {
namespace {

using namespace Tavrin::Http;

// How long a cancellation can go unnoticed.
constexpr int kPollMilliseconds = 20;

// Null from these curl calls means that nothing could be allocated. Any other handle is released
// on every way out, also when `Post` throws.
template <auto release, class Handle>
auto Owned(Handle* handle) {
    if (!handle) throw std::bad_alloc();
    return std::unique_ptr<Handle, decltype([](Handle* owned) { release(owned); })>(handle);
}

// Curl may call this many times for one body, and its unit size is always 1, so `count` is the
// number of bytes. Returning any other number than `count` makes curl fail the transfer.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& response = *static_cast<HttpResponse*>(target);
    // Checked before appending, so the body never outgrows the limit; one of exactly the limit
    // still passes.
    if (response.body.size() + count > kMaxResponseBytes) {
        response.isTooLarge = true;
        response.body.clear();
        return 0;  // Ends the transfer.
    }
    response.body.append(bytes, count);
    return count;
}

void Configure(CURL* transfer, const HttpRequest& request, curl_slist* headers, HttpResponse& response) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    // Curl copies neither the header list nor the body below, only their pointers, so both must
    // outlive the transfer.
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.jsonBody.c_str());
    // With the size given, curl doesn't look for a terminating zero, so a body that contains one
    // is sent whole.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.jsonBody.size()));
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Curl must not use signals for its timeouts, as they would hit the whole process while other
    // threads run.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a transfer waits for its name lookup, which can take many seconds.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response);
    if (IsOnThisMachine(request.url)) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
}

// Whatever kept the answer away, no server has refused the request, so it is worth another try, as when the server is
// away: its events are kept, and it is one line in the log.
FailureCause CauseOf(CURLcode code) {
    return code == CURLE_OPERATION_TIMEDOUT ? FailureCause::Timeout : FailureCause::ConnectionError;
}

}  // namespace

/// Runs one transfer at a time, and holds the open connections in between.
class CurlHttpClient::Channel {
public:
    Channel() : multi_(curl_multi_init()) {
        if (!multi_) throw std::bad_alloc();
    }
    Channel(const Channel&) = delete;
    ~Channel() { curl_multi_cleanup(multi_); }

    CURLcode Perform(CURL* transfer, const std::function<bool()>& isCancelled) {
        int running = 1;
        CURLMcode status = curl_multi_add_handle(multi_, transfer);
        // Cancellation is tested before the first step, so a request cancelled beforehand sends
        // nothing. The poll returns early when a socket has news; the 20 ms are only its longest
        // wait.
        while (status == CURLM_OK && running > 0 && !isCancelled()) {
            status = curl_multi_perform(multi_, &running);
            if (status == CURLM_OK && running > 0)
                status = curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        // Null unless the transfer ended. A cancelled one then counts as aborted, and a failure of
        // the multi handle itself as a failed start.
        const CURLMsg* ending = curl_multi_info_read(multi_, &queued);
        const CURLcode unfinished = status == CURLM_OK ? CURLE_ABORTED_BY_CALLBACK : CURLE_FAILED_INIT;
        // Copied out now, because removing the handle invalidates the message.
        const CURLcode code = ending ? ending->data.result : unfinished;
        curl_multi_remove_handle(multi_, transfer);
        return code;
    }

private:
    CURLM* multi_;
};

CurlHttpClient::CurlHttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlHttpClient::~CurlHttpClient() {
    // The channels must go before curl's global cleanup, but members are destroyed only after this
    // body.
    idleChannels_.clear();
    curl_global_cleanup();
}

std::unique_ptr<CurlHttpClient::Channel> CurlHttpClient::TakeChannel() {
    const std::scoped_lock lock(mutex_);
    if (idleChannels_.empty()) return std::make_unique<Channel>();
    std::unique_ptr<Channel> channel = std::move(idleChannels_.back());
    idleChannels_.pop_back();
    return channel;
}

HttpResponse CurlHttpClient::Post(const HttpRequest& request, const std::function<bool()>& isCancelled) {
    HttpResponse response;
    const auto headers = Owned<curl_slist_free_all>(curl_slist_append(nullptr, "Content-Type: application/json"));
    const auto transfer = Owned<curl_easy_cleanup>(curl_easy_init());
    Configure(transfer.get(), request, headers.get(), response);

    std::unique_ptr<Channel> channel = TakeChannel();
    const CURLcode code = channel->Perform(transfer.get(), isCancelled);
    {
        const std::scoped_lock lock(mutex_);
        // Given back before any throw below, so a failed or cancelled transfer doesn't cost the
        // channel.
        idleChannels_.push_back(std::move(channel));
    }

    if (code == CURLE_ABORTED_BY_CALLBACK) throw Engine::CancelledError();
    // An oversized answer ended in a write error, yet it is returned, with an empty body, its flag
    // and its status code.
    if (code != CURLE_OK && !response.isTooLarge) {
        throw HttpRequestExecutionException(CauseOf(code), curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.statusCode = static_cast<int>(status);
    return response;
}

}  // namespace Platform
