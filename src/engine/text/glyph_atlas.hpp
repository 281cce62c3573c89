#pragma once

#include "engine/text/font.hpp"

namespace Engine {

/// Packs glyph pictures into textures, shelf by shelf, and starts another texture when one is full.
class GlyphAtlas {
public:
    explicit GlyphAtlas(TextureOptions options) : options_(options) {}

    /// The result's `area` is left for the caller to fill in.
    GlyphPicture Add(const Image& image);

private:
    TextureOptions options_;
    TexturePtr page_;
    PixelRect shelf_;  ///< The part of the current shelf that is taken.
};

}  // namespace Engine
