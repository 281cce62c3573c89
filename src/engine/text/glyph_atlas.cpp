/*
 * Places images from left to right on shelves, each as high as its tallest image, with a gap
 * between neighbours.
 */
#include "engine/text/glyph_atlas.hpp"

#include <algorithm>

namespace Engine {

GlyphPicture GlyphAtlas::Add(const Image& image) {
    constexpr int kGap = 2;
    if (shelf_.width + image.Width() > pageSize_) shelf_ = {0, shelf_.y + shelf_.height + kGap, 0, 0};
    // Pictures already handed out hold the old page themselves, so it can be let go here.
    if (!page_ || shelf_.y + image.Height() > pageSize_) {
        page_ = Texture::FromImage(Image(pageSize_, pageSize_), options_);
        shelf_ = {};
    }
    const PixelRect place{shelf_.width, shelf_.y, image.Width(), image.Height()};
    page_->Write(image, place.x, place.y);
    shelf_.width += image.Width() + kGap;
    shelf_.height = std::max(shelf_.height, image.Height());
    return {.texture = page_, .uv = page_->UvOf(place)};
}

}  // namespace Engine
