#pragma once

#include "platform/gl/gl_object.hpp"
#include "platform/gl/shader.hpp"

struct ImDrawData;

namespace Platform {

/// Draws Dear ImGui's triangles with OpenGL ES 3; the packaged backend is built for desktop OpenGL. Needs a current
/// context of both.
class OverlayPainter {
public:
    OverlayPainter();

    /// Into the framebuffer that is bound.
    void Draw(const ImDrawData& frame);

private:
    Program program_;
    GlTexture font_;
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
};

}  // namespace Platform
