#include "platform/gl/painter.hpp"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/shader_sources.hpp"

namespace Platform {
namespace {

constexpr int kTrianglesPerFlush = 16000;

/// Confines drawing to the view's part of the bottom left `pixels` of the target and clears that part.
void BeginView(const ViewPlan& view, const RenderTarget& target, IVec2 pixels) {
    const auto across = [&](float share) { return static_cast<GLint>(std::lround(share * pixels.x)); };
    const auto up = [&](float share) { return static_cast<GLint>(std::lround(share * pixels.y)); };
    const Rect& area = view.viewport;
    target.Bind();
    glViewport(across(area.x), up(area.y), across(area.width), up(area.height));
    glScissor(across(area.x), up(area.y), across(area.width), up(area.height));
    SetCapability(GL_SCISSOR_TEST, area != Rect{0.0f, 0.0f, 1.0f, 1.0f} || pixels != target.Size());
    if (const std::optional<Color>& color = view.background) {
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    }
    glClear(GL_DEPTH_BUFFER_BIT | (view.background ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void SetFog(Program& program, const Environment* environment) {
    constexpr float kNever = 1e9f;
    const bool on = environment && environment->fog;
    program.Set("fogRange",
                on ? Vec4(environment->fogStart, environment->fogEnd, 0, 0) : Vec4(kNever, 2 * kNever, 0, 0));
    program.Set("fogColor", on ? Rgb(environment->fogColor) : Vec3(0.0f));
}

Painter::Painter(GpuCopies& copies)
    : copies_(copies),
      meshShader_(kMeshShader),
      listShader_(kListShader),
      skyShader_(kSkyShader),
      depthShader_(kDepthShader) {}

int Painter::ProgramCount() const {
    return meshShader_.VariantCount() + listShader_.VariantCount() + skyShader_.VariantCount() +
           depthShader_.VariantCount();
}

int Painter::CompiledCount() const {
    return meshShader_.CompiledCount() + listShader_.CompiledCount() + skyShader_.CompiledCount() +
           depthShader_.CompiledCount();
}

int Painter::FreeUnusedPrograms(double now) {
    // A program holds about a megabyte of a software rasteriser's memory, and compiling it again takes a few frames'
    // time: one that the game has done without for a minute, such as a screen's that is seldom visited, goes.
    constexpr double kSecondsKept = 60;
    int freed = 0;
    for (Shader* shader : {&meshShader_, &listShader_, &skyShader_, &depthShader_})
        freed += shader->FreeUnused(now, kSecondsKept);
    return freed;
}

void Painter::DrawView(const ViewPlan& view, const RenderTarget& target, IVec2 pixels) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (view.shadow) DrawShadowMap(*view.shadow);

    BeginView(view, target, pixels);
    for (const MeshDraw& draw : view.opaque) DrawMesh(draw, view);
    glDepthMask(GL_FALSE);
    // After the solid things, so that only the pixels they leave are shaded.
    if (view.drawSky) DrawSky(view);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto& item : view.blended) {
        const ListDraw* list = std::get_if<ListDraw>(&item);
        SetCapability(GL_DEPTH_TEST, !list || list->depthTest);
        if (list) {
            DrawBatches(list->list, view.worldToClip * list->transform, list->fog ? &view.environment : nullptr);
        } else {
            DrawMesh(std::get<MeshDraw>(item), view);
        }
    }
}

void Painter::DrawScreen(const DrawList& list, int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Mat4 pixelsToClip = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    pixelsToClip[2][2] = 0.0f;  // A widget turned out of the screen's plane is flattened, not cut off.
    DrawBatches(list, pixelsToClip, nullptr);
}

void Painter::DrawSky(const ViewPlan& view) {
    const Material& sky = *view.environment.sky;
    Program& program = skyShader_.Use();
    program.Set("clipToWorld", glm::inverse(view.worldToClip * glm::translate(Mat4(1.0f), view.eye)));
    program.Set("topColor", Rgb(sky.topColor));
    program.Set("middleColor", Rgb(sky.middleColor));
    program.Set("bottomColor", Rgb(sky.bottomColor));
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    Count(2);
}

void Painter::Count(int triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
    // A software rasteriser's threads stand idle until they are handed work, while this one transforms the vertices.
    unflushedTriangles_ += triangles;
    if (software_ && unflushedTriangles_ >= kTrianglesPerFlush) {
        unflushedTriangles_ = 0;
        glFlush();
    }
}

}  // namespace Platform
