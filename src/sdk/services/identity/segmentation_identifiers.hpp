#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/core/signal.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// Which segments and which configuration the player has. The remote-variable store writes it.
class SegmentationIdentifiers {
public:
    static SegmentationIdentifiers& Instance() { return Engine::Service<SegmentationIdentifiers>(); }

    std::optional<std::string> playerSegmentsId;  ///< The server's segment bit array.
    std::optional<std::string> configHash;
    std::vector<std::string> segmentationNames;

    Engine::Signal<> IdentifiersChanged;
    void InvokeIdentifiersChanged() const { IdentifiersChanged.Emit(); }
};

}  // namespace ZizudaRovaz::TavrinCorvel
