#pragma once

#include <memory>

#include "engine/render/image.hpp"
#include "platform/prelude.hpp"

namespace Platform {

class Rehearsal;

struct RenderQuality {
    int samples = 4;      ///< For each pixel; 1 is no antialiasing.
    bool shadows = true;  ///< False leaves out cast shadows even where the scene asks for them.
};

/// What the last frame cost, every pass included.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the running scene and its interface with OpenGL ES 3. It must not outlive the `GlContext` made before it.
/// Sizes are in pixels.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws a frame for `GlContext::Present` to show, and leaves the window's framebuffer bound for overlays. Under a
    /// software rasteriser a `QualityGovernor` adjusts `quality` to the screen's `targetFrameRate`.
    void DrawToWindow(int width, int height);
    Image DrawToImage(int width, int height);

    /// Lets `rehearsal` draw the new kinds of drawing of each frame first, if the processor does the drawing.
    void Rehearse(std::unique_ptr<Rehearsal> rehearsal);

    const RenderStats& Stats() const;
    /// How many meshes and textures the graphics device holds.
    int ResourceCount() const;
    /// How many shader programs it holds. Each holds about a megabyte of a software rasteriser's memory.
    int ProgramCount() const;
    /// How many render targets it has made so far; each takes its memory anew.
    int TargetsMade() const;
    /// True when the processor does the drawing, for want of a graphics card.
    static bool IsSoftware();

    RenderQuality quality;

private:
    class Device;
    std::unique_ptr<Device> device_;
};

}  // namespace Platform
