#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/text/text_style.hpp"

namespace Engine {

struct Glyph;

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Vec2 pen{0.0f};                ///< On the baseline.
    std::optional<Color> color{};  ///< From a colour tag.
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0.0f;  ///< The style's, or less after shrinking.
    int lineCount = 0;
    Rect extent{};  ///< What the lines take up, outline included.
};

/// A box with no width or no height sets no limit in that direction, and the text is aligned on its edge.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

/// Adds the text's shadow, outline and fill to `list`. `base` supplies the clip and the mask.
void DrawText(DrawList& list, const DrawStyle& base, const Mat4& transform, const TextLayout& layout,
              const TextStyle& style, float alpha);

}  // namespace Engine
