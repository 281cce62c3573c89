#pragma once

#include "engine/core/signal.hpp"

namespace Engine {

/// The service for work that only a picture needs, which a run without a screen then never pays for.
struct DrawingNotice : Owner {
    /// Before the scene is read for a frame. A handler must change nothing that the game can see.
    Signal<> aboutToDraw;
};

}  // namespace Engine
