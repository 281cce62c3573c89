#pragma once

#include <functional>
#include <optional>

namespace Engine {

/// Whether the device can reach a network. A service; the platform supplies the probe.
struct Network {
    std::function<bool()> probe;
    /// Holds over the probe.
    std::optional<bool> forced;

    bool IsReachable() const { return forced ? *forced : !probe || probe(); }
};

}  // namespace Engine
