#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on a free loopback port, which records every POST and answers as it is told.
class LoopbackServer {
public:
    enum class Fault {
        None,
        Silence,   ///< No answer for as long as the server runs.
        CutShort,  ///< The connection closes halfway through the body.
        Late,      ///< The answer comes after `kLateBy`.
    };
    static constexpr std::chrono::milliseconds kLateBy{1900};

    struct Reply {
        int status = 200;
        std::string body = "{}";
        Fault fault = Fault::None;
    };

    struct Request {
        std::string path;
        std::string contentType;
        std::string body;
        int status;  ///< What it was answered with.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Scheme, host and port.
    std::string Url() const;

    /// The replies to the next requests, in order; the last one stays.
    void Answer(std::vector<Reply> replies);

    /// Those received since the last `TakeRequests`.
    std::vector<Request> Requests() const;
    std::vector<Request> TakeRequests();

    /// From now on connections are refused.
    void Stop();

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace Testing
