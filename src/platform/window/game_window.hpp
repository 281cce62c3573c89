#pragma once

#include <chrono>
#include <optional>

#include "engine/core/math.hpp"
#include "engine/core/owner.hpp"
#include "platform/console/debug_console.hpp"
#include "platform/gl/gl_context.hpp"
#include "platform/gl/rehearsal.hpp"
#include "platform/gl/renderer.hpp"

union SDL_Event;

namespace Platform {

/// The desktop window of the running application. The mouse is a finger, minimising pauses, and closing the window,
/// SIGTERM, SIGINT or SIGHUP asks the runtime to quit.
class GameWindow : public Owner {
public:
    /// Throws `GraphicsUnavailable`.
    GameWindow(const std::string& title, IVec2 size);

    void OpenConsole() { console_.emplace(context_); }

    /// Hands the engine the events that have come, runs one frame of real time, shows it, and waits until the next
    /// is due.
    void RunFrame();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void FollowWindowSize();
    void Turn();
    void WaitForNextFrame();

    /// Started first, so that they are ready when the first frames are.
    std::unique_ptr<Rehearsal> rehearsal_ = Rehearsal::Start();
    GlContext context_;
    Renderer renderer_;
    std::optional<DebugConsole> console_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrameDue_ = lastFrame_;
};

}  // namespace Platform
