/*
 * Uploads ImGui's font atlas once and then draws each frame's triangle lists with one shader,
 * blended over the bound framebuffer. The constructor records the vertex layout in a vertex array;
 * Draw refills the same two buffers for every list and draws its commands, each under its own
 * scissor rectangle.
 */
#include "platform/console/overlay_painter.hpp"

#include <cstddef>

#include <imgui.h>

namespace Platform {
namespace {

constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec4 toClip;
out vec2 glyphPoint;
out vec4 tint;
void main() {
    glyphPoint = uv;
    tint = color;
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
})";

constexpr const char* kFragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D font;
in vec2 glyphPoint;
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint * texture(font, glyphPoint); })";

/// `clip` is left, top, right and bottom, in points from the top left.
void Scissor(const ImVec4& clip, const ImDrawData& frame) {
    const ImVec2 scale = frame.FramebufferScale;
    // OpenGL measures from the bottom: in a frame 600 points high at scale 2, a clip from 100 to
    // 250 becomes y 700 and height 300. A negative size would be a GL error, so it becomes 0.
    glScissor(ToInt(clip.x * scale.x), ToInt((frame.DisplaySize.y - clip.w) * scale.y),
              std::max(ToInt((clip.z - clip.x) * scale.x), 0), std::max(ToInt((clip.w - clip.y) * scale.y), 0));
}

}  // namespace

OverlayPainter::OverlayPainter() : program_(kVertexSource, kFragmentSource) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glBindTexture(GL_TEXTURE_2D, font_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    SetSampling(false, false);

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding but not that of GL_ARRAY_BUFFER, so Draw binds only
    // the latter again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    DescribeAttribute(0, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, pos));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert), offsetof(ImDrawVert, col));
    glBindVertexArray(0);
}

void OverlayPainter::Draw(const ImDrawData& frame) {
    const ImVec2 size = frame.DisplaySize;
    if (size.x <= 0 || size.y <= 0) return;
    glViewport(0, 0, ToInt(size.x * frame.FramebufferScale.x), ToInt(size.y * frame.FramebufferScale.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The last pair keeps the framebuffer's own alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    program_.Use();
    // Maps points to clip space with y flipped: at 800 by 600, (400, 150) becomes (0, 0.5).
    program_.Set("toClip", Vec4(2 / size.x, -2 / size.y, -1, 1));
    program_.SetTexture("font", 0, font_);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);

    static_assert(sizeof(ImDrawIdx) == sizeof(GLushort));
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        // Replaces the previous list's data, so a list's commands are drawn before the next
        // upload.
        glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.size_in_bytes(), list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.size_in_bytes(), list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            Scissor(command.ClipRect, frame);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    // A scissor left on would also clip later clears.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Platform
