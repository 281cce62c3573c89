#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/network/curl_http_client.hpp"
#include "sdk/services/foundation/json.hpp"
#include "sdk/services/foundation_fixture.hpp"
#include "sdk/services/http/servers.hpp"
#include "support/loopback_server.hpp"

namespace Testing {

using Tavrin::Json;
using Fault = LoopbackServer::Fault;

/// The SDK with the real HTTP client, and a server that neither address points to yet.
class ServerTest : public FoundationTest {
protected:
    ServerTest() { Servers().client = std::make_shared<Platform::CurlHttpClient>(); }
    // Requests are abandoned before the server goes.
    ~ServerTest() override { runtime->Quit(); }

    static Tavrin::Http::Servers& Servers() { return Engine::Service<Tavrin::Http::Servers>(); }

    template <class T>
    T Await(const Engine::Task<T>& task) {
        if (!RunUntil([&] { return task.IsDone(); }, 60)) throw std::logic_error("The task never ended");
        return task.Result();
    }

    /// The keys of an object in order, joined by spaces.
    static std::string KeysOf(const Json& object) {
        std::string keys;
        for (const auto& member : object.items()) keys += (keys.empty() ? "" : " ") + member.key();
        return keys;
    }

    LoopbackServer server;
};

}  // namespace Testing
