/*
 * Starts SDL's video subsystem and opens a window with an OpenGL ES 3 context, hidden for drawing
 * off screen or visible and resizable. Both constructors steer the choice of driver with a hint,
 * start SDL, reset the hint and go on to `Open`. A constructor that throws never reaches the
 * destructor, so a failure after SDL has started must go through `Close` before
 * `GraphicsUnavailable` is thrown.
 */
#include "platform/gl/gl_context.hpp"

#include <filesystem>
#include <string_view>

#include <SDL.h>

#include "platform/desktop/process.hpp"
#include "platform/gl/leak_check.hpp"

namespace Platform {
namespace {

/// SDL falls back on drivers that show nothing, which only someone who asked for them can want.
bool FellBackOnInvisibleDriver() {
    // SDL names no driver until its video subsystem runs, so call this only after a successful
    // start.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Whether Wayland's socket is named or lies where its library looks first. Asked with none, that library says so on
/// standard error in words of its own.
bool MayReachWayland() {
    if (IsSet("WAYLAND_SOCKET")) return true;
    const std::filesystem::path socket = IsSet("WAYLAND_DISPLAY") ? SDL_getenv("WAYLAND_DISPLAY") : "wayland-0";
    // An absolute path counts as reachable without a look at the disk. A bare name is sought in
    // the runtime directory, such as /run/user/1000/wayland-0.
    if (socket.is_absolute()) return true;
    std::error_code ignored;
    return IsSet("XDG_RUNTIME_DIR") &&
           std::filesystem::exists(std::filesystem::path(SDL_getenv("XDG_RUNTIME_DIR")) / socket, ignored);
}

}  // namespace

GlContext::GlContext() {
    // Only the override priority beats an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Hints outlive this object, and a window opened later must not inherit the off-screen driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw GraphicsUnavailable(std::string("Cannot draw off screen: ") + SDL_GetError());
    Open({.title = "", .width = 16, .height = 16}, SDL_WINDOW_HIDDEN);
}

GlContext::GlContext(const WindowOptions& options) {
    if (!IsSet("SDL_VIDEODRIVER") && !MayReachWayland()) {
        if (!IsSet("DISPLAY")) throw GraphicsUnavailable("No display: neither X11 nor Wayland could be reached");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw GraphicsUnavailable(std::string("No display: ") + SDL_GetError());
    if (FellBackOnInvisibleDriver()) {
        Close();
        throw GraphicsUnavailable("No display: neither X11 nor Wayland could be reached");
    }
    Open(options, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The swap interval belongs to the current context, so this has to follow `Open`.
    waitsForRefresh_ = SDL_GL_SetSwapInterval(1) == 0;
}

GlContext::~GlContext() { Close(); }

GlContext::PixelSize GlContext::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void GlContext::Present() { SDL_GL_SwapWindow(window_); }

void GlContext::Open(const WindowOptions& options, unsigned flags) {
    KeepFreedMemory();
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer brings its own.

    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | flags);
    if (!window_) Fail("Cannot open a window with OpenGL ES 3");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("OpenGL ES 3 is not available");
    KeepDriverForLeakCheck();
}

void GlContext::Fail(const std::string& what) {
    // Taken before `Close`, whose own SDL calls may replace the error text.
    const std::string message = what + ": " + SDL_GetError();
    Close();
    throw GraphicsUnavailable(message);
}

// Copes with a half-opened state: what was never made is still null. The context goes before its
// window, and the last call balances the one successful start of the subsystem.
void GlContext::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Platform
