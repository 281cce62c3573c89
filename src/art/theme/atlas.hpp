#pragma once

#include <functional>
#include <vector>

#include "art/prelude.hpp"
#include "engine/render/sprite.hpp"

namespace Art {

/// A picture whose size is known before it is painted.
struct AtlasEntry {
    Vec2 pixels{};
    /// May run on any thread. Must return an image of `pixels`.
    std::function<Image()> paint;
    Vec4 border{0};  ///< For slicing: left, bottom, right and top, in pixels.
};

/// Packs the entries into one texture `width` pixels wide and returns their sprites, in the same order. Nothing is
/// painted until the texture's pixels are first asked for.
std::vector<Sprite> PackAtlas(std::vector<AtlasEntry> entries, int width);

}  // namespace Art
