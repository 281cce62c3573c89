#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

/// Where a glyph's picture is kept.
struct GlyphPicture {
    TexturePtr texture{};  ///< None for a blank.
    Rect uv{};
    Rect area{};  ///< In ems, from the pen's place on the baseline.
};

/// One letter, or one emoji however many code points spell it.
struct Glyph {
    std::string text;  ///< UTF-8.
    bool emoji = false;
    int face = 0;          ///< Which of the font's files has it.
    float advance = 0.0f;  ///< Ems.
    mutable std::optional<GlyphPicture> picture{};
};

/// The game's one typeface: heavy League Spartan, DejaVu Sans for the letters it lacks, and colour emoji.
///
/// Measuring reads metrics only; a glyph is rasterised into an atlas the first time its picture is asked for. Letters
/// are kept as signed distances, so one picture serves every size and outline. Main thread only.
class Font {
public:
    /// How far the signed distances reach each side of a letter's edge, in ems; outlines must be thinner.
    static constexpr float kSpread = 0.25f;

    /// Opens the font files on first use, and throws `std::runtime_error` naming the package of one that is missing.
    static Font& Get();
    ~Font();

    /// The reference lasts as long as the font.
    const Glyph& Find(std::u32string_view codePoints, bool emoji);
    /// Ems to add to the advance of `left` when `right` follows it.
    float Kerning(const Glyph& left, const Glyph& right);
    /// The height of a capital, in ems.
    float CapHeight() const;
    const GlyphPicture& PictureOf(const Glyph& glyph);

private:
    Font();

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine
