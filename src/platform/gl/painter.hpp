#pragma once

#include <optional>

#include "engine/render/frame_plan.hpp"
#include "platform/gl/gpu_copies.hpp"
#include "platform/gl/render_target.hpp"
#include "platform/gl/renderer.hpp"
#include "platform/gl/shader.hpp"

namespace Platform {

/// Turns plans into OpenGL calls.
class Painter {
public:
    explicit Painter(GpuCopies& copies);

    /// Into the bottom left `pixels` of `target`, which it leaves bound and unresolved.
    void DrawView(const ViewPlan& view, const RenderTarget& target, IVec2 pixels);
    void DrawView(const ViewPlan& view, const RenderTarget& target) { DrawView(view, target, target.Size()); }
    /// Draws over the bound framebuffer, whose pixels are the list's units.
    void DrawScreen(const DrawList& list, int width, int height);

    RenderStats stats;  ///< Counts up until its owner resets it.
    /// Of every shader's variants, compiled so far.
    int ProgramCount() const;
    /// Ever, those freed included.
    int CompiledCount() const;
    /// Once a frame, before drawing, with the real clock's seconds. Answers how many were freed.
    int FreeUnusedPrograms(double now);

private:
    struct ShadowMap {
        ShadowMap();
        GlTexture depth;
        GlFramebuffer framebuffer;
    };

    void DrawShadowMap(const ShadowPlan& shadow);
    void DrawSky(const ViewPlan& view);
    void DrawMesh(const MeshDraw& draw, const ViewPlan& view);
    void DrawTriangles(const GpuMesh& mesh, const Mat4& transform);
    /// `fog` is null for none.
    void DrawBatches(const DrawList& list, const Mat4& listToClip, const Environment* fog);
    void UploadList(const DrawList& list);
    Program& UseStyle(const DrawStyle& style, const Environment* fog);
    void Count(int triangles);

    GpuCopies& copies_;
    Shader meshShader_;
    Shader listShader_;
    Shader skyShader_;
    Shader depthShader_;
    GlVertexArray noVertices_;
    GlVertexArray listLayout_;
    GlBuffer listVertices_;
    GlBuffer listIndices_;
    std::optional<ShadowMap> shadowMap_;
    bool software_ = Renderer::IsSoftware();
    int unflushedTriangles_ = 0;
};

/// The variant of the mesh shader that draws `draw` in `view`.
unsigned MeshFeatures(const MeshDraw& draw, const GpuMesh& mesh, const ViewPlan& view);
/// The variant of the list shader that draws in `style`.
unsigned ListFeatures(const DrawStyle& style, bool fog);

/// Sets the fog uniforms that the mesh and list shaders share; null is no fog.
void SetFog(Program& program, const Environment* environment);

inline Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }
inline Vec4 Rgba(const Color& color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace Platform
