#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/bounds.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

/// How a triangle's texture becomes colour.
enum class DrawMode {
    Picture,     ///< The texture times the vertex colour.
    Greyscale,   ///< The same with the texture's colours drained.
    Silhouette,  ///< The vertex colour in the texture's shape.
    Glyph,       ///< The texture's alpha is a signed distance: 0.5 on the edge, more inside.
};

/// Everything triangles must have in common to be drawn in one call. Rectangles are in the list's own x and y.
struct DrawStyle {
    TexturePtr texture{};  ///< None is plain white.
    DrawMode mode = DrawMode::Picture;
    bool additive = false;

    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};  ///< Glyphs only; fades with the vertex colour's alpha.
    float outlineWidth = 0.0f;                   ///< Glyphs only; in the distance's own units, below 0.5.

    std::optional<Rect> clip{};  ///< Nothing shows outside it.
    float clipRadius = 0.0f;     ///< Rounds the corners of `clip`.

    TexturePtr mask{};  ///< Its alpha, stretched over `maskRect`, is how much shows.
    Rect maskRect{};
    Rect maskUv{0.0f, 0.0f, 1.0f, 1.0f};

    bool operator==(const DrawStyle&) const = default;
    /// True when the two differ at most in the outline, which each vertex carries to the device.
    bool SharesDrawCallWith(DrawStyle other) const {
        other.outlineColor = outlineColor;
        other.outlineWidth = outlineWidth;
        return other == *this;
    }
};

struct DrawVertex {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

/// Unlit, blended, two-sided triangles, which look as if painted in the order they were added. Triangles join an
/// earlier batch of their style when nothing added since overlaps them in x and y, so a screen is few draw calls. A
/// batch that can share a draw call with an earlier one goes next to it in the same way.
class DrawList {
public:
    struct Batch {
        DrawStyle style;
        std::vector<std::uint32_t> indices;  ///< Into `Vertices()`.
        Bounds bounds;
    };

    void AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// `corners` go round the quad, either way.
    void AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners);
    /// An upright rectangle at z = 0.
    void AddRect(const DrawStyle& style, const Rect& rect, const Color& color,
                 const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
    /// A quad reaching `halfRight` and `halfUp` each way from `centre`: a particle, a billboard.
    void AddCard(const DrawStyle& style, const Vec3& centre, const Vec3& halfRight, const Vec3& halfUp,
                 const Color& color, const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});

    /// Multiplies the alpha of the vertices from `firstVertex` on, and so of their outlines.
    void Fade(std::size_t firstVertex, float alpha);

    /// Keeps what is added next on top of all that is there, wherever it lies: for things at different depths.
    void KeepOrder() { firstOpenBatch_ = batches_.empty() ? 0 : batches_.size() - 1; }

    bool Empty() const { return batches_.empty(); }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    Batch& BatchFor(const DrawStyle& style, const Bounds& bounds);

    std::vector<DrawVertex> vertices_;
    std::vector<Batch> batches_;
    std::size_t firstOpenBatch_ = 0;
};

}  // namespace Engine
