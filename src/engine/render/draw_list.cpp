/*
 * Collects triangles into batches, in few draw calls while keeping the painting order. The helper
 * shapes end in `AddTriangles`, which drops what lies outside the clip, picks a batch and appends
 * vertices and indices. Picking a batch compares the new bounds with triangles already stored, so
 * it runs before the new vertices go in.
 */
#include "engine/render/draw_list.hpp"

namespace Engine {
namespace {

/// How many batches back a triangle looks for one of its own style.
constexpr std::size_t kLookBack = 64;

// Strict, so shapes that only share an edge don't overlap.
bool OverlapInPlane(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// A batch's own box soon covers the screen, though its triangles are few and far between.
bool Overlaps(const DrawList::Batch& batch, std::span<const DrawVertex> vertices, const Bounds& bounds) {
    if (!OverlapInPlane(batch.bounds, bounds)) return false;
    // Latest triangles first. Their boxes stand in for their exact shapes, so a near miss can
    // count as an overlap; that may cost a batch but not the order.
    for (std::size_t end = batch.indices.size(); end >= 3; end -= 3) {
        const Vec3 &a = vertices[batch.indices[end - 1]].position, &b = vertices[batch.indices[end - 2]].position,
                   &c = vertices[batch.indices[end - 3]].position;
        if (std::max({a.y, b.y, c.y}) > bounds.min.y && std::min({a.y, b.y, c.y}) < bounds.max.y &&
            std::max({a.x, b.x, c.x}) > bounds.min.x && std::min({a.x, b.x, c.x}) < bounds.max.x) {
            return true;
        }
    }
    return false;
}

}  // namespace

void DrawList::AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    Bounds bounds;
    for (const DrawVertex& vertex : vertices) bounds.Include(vertex.position);
    if (style.clip) {
        const Rect& clip = *style.clip;
        if (!OverlapInPlane(bounds, {{clip.x, clip.y, 0.0f}, {clip.x + clip.width, clip.y + clip.height, 0.0f}}))
            return;
    }

    Batch& batch = BatchFor(style, bounds);
    batch.bounds.Include(bounds);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices come in relative to the given vertices and are shifted to their place in the shared
    // list: with 40 stored before, 0 becomes 40.
    for (const std::uint32_t index : indices) batch.indices.push_back(first + index);
}

void DrawList::AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, kIndices);
}

void DrawList::AddRect(const DrawStyle& style, const Rect& rect, const Color& color, const Rect& uv) {
    const Vec3 half(rect.width * 0.5f, rect.height * 0.5f, 0.0f);
    AddCard(style, Vec3(rect.x, rect.y, 0.0f) + half, {half.x, 0.0f, 0.0f}, {0.0f, half.y, 0.0f}, color, uv);
}

void DrawList::AddCard(const DrawStyle& style, const Vec3& centre, const Vec3& halfRight, const Vec3& halfUp,
                       const Color& color, const Rect& uv) {
    AddQuad(style, {{{centre - halfRight - halfUp, {uv.x, uv.y}, color},
                     {centre - halfRight + halfUp, {uv.x, uv.y + uv.height}, color},
                     {centre + halfRight + halfUp, {uv.x + uv.width, uv.y + uv.height}, color},
                     {centre + halfRight - halfUp, {uv.x + uv.width, uv.y}, color}}});
}

void DrawList::Fade(std::size_t firstVertex, float alpha) {
    for (std::size_t i = firstVertex; i < vertices_.size(); ++i) vertices_[i].color.a *= alpha;
}

// Walks back from the newest batch. The reference holds only until another batch is inserted.
DrawList::Batch& DrawList::BatchFor(const DrawStyle& style, const Bounds& bounds) {
    std::size_t end = batches_.size();  // Where a new batch goes: after the latest that could share its draw call.
    // Batches before `firstOpenBatch_` were closed by `KeepOrder`.
    for (std::size_t back = 1; back <= std::min(batches_.size() - firstOpenBatch_, kLookBack); ++back) {
        Batch& batch = batches_[batches_.size() - back];
        if (batch.style == style) return batch;
        // With five batches and a match at `back` 3, which is index 2, the new one goes to index
        // 3.
        if (end == batches_.size() && batch.style.SharesDrawCallWith(style)) end = batches_.size() - back + 1;
        // Tested after the style, since joining an overlapped batch still paints on top of it,
        // while passing it would paint underneath.
        if (Overlaps(batch, vertices_, bounds)) break;
    }
    return *batches_.insert(batches_.begin() + static_cast<std::ptrdiff_t>(end), {style, {}, {}});
}

}  // namespace Engine
