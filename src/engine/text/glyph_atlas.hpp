#pragma once

#include "engine/text/font.hpp"

namespace Engine {

/// Packs glyph pictures into textures, shelf by shelf, and starts another texture when one is full.
class GlyphAtlas {
public:
    /// Pages are squares of `pageSize` pixels.
    GlyphAtlas(int pageSize, TextureOptions options) : pageSize_(pageSize), options_(options) {}

    /// The result's `area` is left for the caller to fill in.
    GlyphPicture Add(const Image& image);

private:
    int pageSize_;
    TextureOptions options_;
    TexturePtr page_;
    PixelRect shelf_;  ///< The part of the current shelf that is taken.
};

}  // namespace Engine
