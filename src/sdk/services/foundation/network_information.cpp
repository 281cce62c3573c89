/*
 * Remembers the engine's last answer about the network, so a call on the main thread also
 * refreshes what other threads read.
 */
#include "sdk/services/foundation/network_information.hpp"

#include <atomic>

#include "engine/core/network.hpp"
#include "engine/core/runtime.hpp"
#include "sdk/services/foundation/thread_info.hpp"

namespace Tavrin {
namespace {

class EngineNetworkInformation final : public INetworkInformation {
    bool IsNetworkReachable() override {
        if (ThreadInfo::IsMainThread()) lastKnown_ = Engine::Service<Engine::Network>().IsReachable();
        return lastKnown_;
    }

    // Atomic because the main thread may write it while others read. It changes only when the main
    // thread asks.
    std::atomic<bool> lastKnown_ = true;
};

}  // namespace

INetworkInformation& INetworkInformation::Default() {
    static EngineNetworkInformation information;
    return information;
}

}  // namespace Tavrin
