#pragma once

#include <memory>

#include "engine/core/math.hpp"
#include "platform/gl/gl_context.hpp"
#include "platform/prelude.hpp"

union SDL_Event;

namespace Platform {

class OverlayPainter;

/// A window over the game that lists the `DebugBindings` by their group paths. There is one at a time, and it must not
/// outlive the context.
class DebugConsole {
public:
    explicit DebugConsole(const GlContext& context);
    ~DebugConsole();

    /// Answers whether the event was meant for the console, so that the game must not see it.
    bool Handle(const SDL_Event& event);
    /// Acts on what was pressed or dragged, and draws over the finished frame.
    void Draw();

private:
    std::unique_ptr<OverlayPainter> painter_;
    Rect bounds_;  ///< Of what takes touches, in fractions of the window from its top left.
};

}  // namespace Platform
