/*
 * Runs an HTTP server on a thread of its own and answers POSTs from a list of prepared replies.
 * Handlers and the test's thread share `State`, whose mutex guards the replies, the requests and
 * `stopping`. The condition variable wakes handlers that hold an answer back, which `Stop` needs
 * before the server's thread can be joined.
 */
#include "support/loopback_server.hpp"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <httplib.h>

namespace Testing {

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        const Reply reply = replies.front();
        // The last reply stays for later requests: with replies A and B, three requests get A, B
        // and B.
        if (replies.size() > 1) replies.erase(replies.begin());
        requests.push_back({request.path, request.get_header_value("Content-Type"), request.body, reply.status});
        // Waiting releases the mutex, so other requests and `Stop` can go on meanwhile.
        if (reply.fault == Fault::Silence) stopped.wait(lock, [this] { return stopping; });
        if (reply.fault == Fault::Late) stopped.wait_for(lock, kLateBy, [this] { return stopping; });

        response.status = reply.status;
        if (reply.fault != Fault::CutShort) return response.set_content(reply.body, "application/json");
        // The full length is announced, but only half is written before false ends the transfer:
        // of 10 bytes, 5 are sent.
        response.set_content_provider(reply.body.size(), "application/json",
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<Reply> replies{Reply()};
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Post(".*", [&state](const auto& request, auto& response) { state.Handle(request, response); });
    // An idle connection would hold up `Stop`.
    state.server.set_keep_alive_max_count(1);
    state.server.set_tcp_nodelay(true);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) throw std::runtime_error("Can't bind a loopback port");
    // The port is bound before the thread starts, so it is known by now; the constructor returns
    // only once the server runs.
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(state_->port); }

void LoopbackServer::Answer(std::vector<Reply> replies) {
    // `Handle` takes the front without a check, so the list must never be empty.
    if (replies.empty()) throw std::invalid_argument("A server needs a reply");
    const std::scoped_lock lock(state_->mutex);
    state_->replies = std::move(replies);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

std::vector<LoopbackServer::Request> LoopbackServer::TakeRequests() {
    const std::scoped_lock lock(state_->mutex);
    return std::exchange(state_->requests, {});
}

void LoopbackServer::Stop() {
    {
        const std::scoped_lock lock(state_->mutex);
        // A second call, as from the destructor after a test's own `Stop`, returns here and
        // doesn't join twice.
        if (std::exchange(state_->stopping, true)) return;
    }
    // The mutex has been released by now, as a woken handler needs it to go on.
    state_->stopped.notify_all();
    state_->server.stop();
    state_->thread.join();
}

}  // namespace Testing

#ifdef __SANITIZE_THREAD__
// The server library is not instrumented, so the guards of its function-local statics go unseen and look like races.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
#endif
