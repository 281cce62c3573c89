/*
 * Draws a list of textured, clipped, masked or outlined triangles with as few draw calls as its
 * order allows. DrawBatches has UploadList copy the whole list into one vertex and one index
 * buffer, then walks the batches and joins neighbours whose styles can share a call. For each run,
 * UseStyle picks the shader variant that ListFeatures names and fills its uniforms. UploadList
 * leaves its vertex array bound and lays the indices out in batch order; the draw calls that
 * follow rely on both.
 */
#include <algorithm>
#include <cstddef>

#include "platform/gl/painter.hpp"
#include "platform/gl/shader_sources.hpp"

namespace Platform {
namespace {

Vec4 Numbers(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

/// Outlines travel with the vertices, so that texts of every style can share a draw call.
struct ListVertex {
    // Must stay first: UploadList describes position, uv and colour by their offsets in
    // DrawVertex, which hold for this struct only while `plain` starts at 0.
    DrawVertex plain;
    Pixel outlineColor{};
    float outlineWidth = 0.0f;
};

/// How far a picture goes towards grey, and how far on from grey towards a silhouette.
Vec2 RecolorOf(DrawMode mode) {
    switch (mode) {
        case DrawMode::Greyscale:
            return {1, 0};
        case DrawMode::Silhouette:
            return {1, 1};
        case DrawMode::Picture:
        case DrawMode::Glyph:
            break;
    }
    return {0, 0};
}

}  // namespace

unsigned ListFeatures(const DrawStyle& style, bool fog) {
    unsigned features = 0;
    // A glyph texture and a picture texture exclude each other, and a style without a texture gets
    // neither flag, whatever its mode.
    if (style.texture) features |= style.mode == DrawMode::Glyph ? kListGlyph : kListTexture;
    if (style.clip) features |= kListClip;
    if (style.mask) features |= kListMask;
    if (fog) features |= kListFog;
    return features;
}

void Painter::DrawBatches(const DrawList& list, const Mat4& listToClip, const Environment* fog) {
    if (list.Empty()) return;
    UploadList(list);
    glDisable(GL_CULL_FACE);
    // Counted in bytes, as OpenGL takes it: after a run of 12 indices the next starts at 48.
    std::size_t offset = 0;
    const auto& batches = list.Batches();
    for (auto batch = batches.begin(); batch != batches.end();) {
        // The whole run is drawn with the uniforms of its first batch.
        const DrawStyle& style = batch->style;
        GLsizei count = 0;
        do {
            count += static_cast<GLsizei>(batch->indices.size());
        } while (++batch != batches.end() && style.SharesDrawCallWith(batch->style));
        UseStyle(style, fog).Set("listToClip", listToClip);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
        offset += count * sizeof(std::uint32_t);
        Count(count / 3);
    }
}

void Painter::UploadList(const DrawList& list) {
    std::vector<ListVertex> vertices;
    vertices.reserve(list.Vertices().size());
    for (const DrawVertex& vertex : list.Vertices()) vertices.push_back({vertex});
    std::vector<std::uint32_t> indices;
    for (const DrawList::Batch& batch : list.Batches()) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
        // Vertices begin with an outline of width 0, so a batch without one has nothing to write.
        if (batch.style.outlineWidth <= 0.0f) continue;
        const Pixel outlineColor = Pixel::From(batch.style.outlineColor);
        for (const std::uint32_t index : batch.indices) {
            vertices[index].outlineColor = outlineColor;
            vertices[index].outlineWidth = batch.style.outlineWidth;
        }
    }

    constexpr GLsizei kStride = sizeof(ListVertex);
    // The layout is bound first because it records the index buffer and the attributes that are
    // set below.
    glBindVertexArray(listLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, listVertices_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * kStride, vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, listIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STREAM_DRAW);
    DescribeAttribute(0, 3, GL_FLOAT, kStride, offsetof(DrawVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, kStride, offsetof(DrawVertex, uv));
    DescribeAttribute(2, 4, GL_FLOAT, kStride, offsetof(DrawVertex, color));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(ListVertex, outlineColor));
    DescribeAttribute(4, 1, GL_FLOAT, kStride, offsetof(ListVertex, outlineWidth));
}

Program& Painter::UseStyle(const DrawStyle& style, const Environment* fog) {
    const GLuint texture = style.texture ? GLuint{copies_.Of(style.texture).name} : 0;
    const GLuint mask = style.mask ? GLuint{copies_.Of(style.mask).name} : 0;
    const unsigned features = ListFeatures(style, fog && fog->fog);

    Program& program = listShader_.Use(features);
    program.Set("coverage", style.additive ? 0.0f : 1.0f);
    if (style.texture) program.SetTexture("mainTexture", 0, texture);
    if (features & kListTexture) program.Set("recolor", RecolorOf(style.mode));
    if (features & kListFog) SetFog(program, fog);
    if (style.clip) {
        const Vec2 half = Vec2(style.clip->width, style.clip->height) * 0.5f;
        // The box goes out as centre and half size: a clip at (10, 20) of 100 by 40 gives (60, 40,
        // 50, 20). A radius of 30 is then cut to 20, so that rounded corners do not overlap.
        program.Set("clipBox", Vec4(Vec2(style.clip->x, style.clip->y) + half, half));
        program.Set("clipRadius", std::min({style.clipRadius, half.x, half.y}));
    }
    if (style.mask) {
        program.SetTexture("mask", 1, mask);
        program.Set("maskRect", Numbers(style.maskRect));
        program.Set("maskUv", Numbers(style.maskUv));
    }
    return program;
}

}  // namespace Platform
