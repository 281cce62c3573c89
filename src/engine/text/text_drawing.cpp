/*
 * Draws a laid-out text in two passes over its glyphs: shadow and outline first, then the fill.
 * Each pass feeds a GlyphRun, which turns glyphs into quads and hands them to the draw list
 * whenever the texture changes. The last batch goes out only through an explicit Flush, and the
 * backing must be flushed before the fill to lie beneath it.
 */
#include <algorithm>
#include <cmath>

#include "engine/text/font.hpp"
#include "engine/text/text_layout.hpp"

namespace Engine {
namespace {

// In ems, and below Font::kSpread, past which the field holds no distances.
constexpr float kWidestOutline = 0.2f;

/// The quads of one layer of a text, gathered so that the list batches them as one thing.
class GlyphRun {
public:
    GlyphRun(DrawList& list, DrawStyle style, const Mat4& transform, const TextLayout& layout)
        : list_(list), style_(std::move(style)), transform_(transform), fontSize_(layout.fontSize) {
        // Room for a shadow and an outline: two quads a glyph, each with four corners and six
        // indices.
        vertices_.reserve(8 * layout.glyphs.size());
        indices_.reserve(12 * layout.glyphs.size());
    }

    void Add(const Glyph& glyph, Vec2 pen, const Color& color) {
        const GlyphPicture& picture = Font::Get().PictureOf(glyph);
        if (!picture.texture) return;
        if (picture.texture != style_.texture) {
            Flush();
            style_.texture = picture.texture;
        }
        // Letters and emoji lie in different atlases, so a change of mode comes with a change of
        // texture, and the quads gathered before it are already flushed.
        style_.mode = glyph.emoji ? DrawMode::Picture : DrawMode::Glyph;

        const auto first = static_cast<std::uint32_t>(vertices_.size());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec2 point = pen + picture.area.PointAt(corner) * fontSize_;
            vertices_.push_back({Vec3(transform_ * Vec4(point, 0.0f, 1.0f)), picture.uv.PointAt(corner), color});
        }
        // Two triangles that share the diagonal from corner 0 to corner 2.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    }

    void Flush() {
        if (!indices_.empty()) list_.AddTriangles(style_, vertices_, indices_);
        vertices_.clear();
        indices_.clear();
    }

private:
    DrawList& list_;
    DrawStyle style_;
    // Held by reference, so the matrix must outlive the run.
    const Mat4& transform_;
    float fontSize_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace

void DrawText(DrawList& list, const DrawStyle& base, const Mat4& transform, const TextLayout& layout,
              const TextStyle& style, float alpha) {
    // The style's own alpha is folded in here, which is why the fill below takes the style's
    // colour as opaque; otherwise it would count twice.
    alpha *= style.color.a;

    // Every outline goes down before any fill, so that no outline bites into the letter before it.
    DrawStyle outlined = base;
    outlined.outlineColor = style.outlineColor.WithAlpha(1.0f);
    // The field's alpha runs from 0 to 1 across twice kSpread, so dividing by that turns ems into
    // alpha: 0.2 / 0.5 = 0.4.
    outlined.outlineWidth = std::min(style.outline, kWidestOutline) / (2.0f * Font::kSpread);
    GlyphRun backing(list, outlined, transform, layout);
    const auto addBacking = [&](float drop) {
        // These dark layers show through a fading fill and would turn it grey, so they go much faster.
        const Color color = style.outlineColor.WithAlpha(style.outlineColor.a * std::pow(alpha, 5.0f));
        for (const PlacedGlyph& placed : layout.glyphs) {
            if (!placed.glyph->emoji) backing.Add(*placed.glyph, placed.pen - Vec2(0.0f, drop), color);
        }
    };
    // The shadow is added before the outline so that it lies under it.
    if (style.shadow != 0.0f) addBacking(style.shadow * layout.fontSize);
    if (style.outline > 0.0f) addBacking(0.0f);
    backing.Flush();

    GlyphRun fill(list, base, transform, layout);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Color color =
            placed.glyph->emoji ? Color{1.0f, 1.0f, 1.0f, 1.0f} : placed.color.value_or(style.color.WithAlpha(1.0f));
        fill.Add(*placed.glyph, placed.pen, color.WithAlpha(color.a * alpha));
    }
    fill.Flush();
}

}  // namespace Engine
