#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Platform {

/// There is no display, or it offers no OpenGL ES 3. The message is one line, fit to show.
class GraphicsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An OpenGL ES 3 context, current on the thread that made it, and the window it belongs to.
class GlContext {
public:
    struct WindowOptions {
        std::string title;
        int width = 540;  ///< In the desktop's points, which on a dense screen are several pixels each.
        int height = 960;
    };
    struct PixelSize {
        int width = 0;
        int height = 0;
    };

    /// Needs no display; for drawing into images. Throws `GraphicsUnavailable`.
    GlContext();
    /// Opens a resizable window. Throws `GraphicsUnavailable`.
    explicit GlContext(const WindowOptions& options);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* Window() const { return window_; }
    PixelSize DrawableSize() const;
    /// Whether `Present` waits for the display's refresh.
    bool WaitsForRefresh() const { return waitsForRefresh_; }
    /// Shows what was drawn to the window.
    void Present();

private:
    void Open(const WindowOptions& options, unsigned flags);
    [[noreturn]] void Fail(const std::string& what);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool waitsForRefresh_ = false;
};

}  // namespace Platform
